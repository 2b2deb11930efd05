/*
 * Plays the lesson of 5 in a simulated game and checks what drags and taps lead to: beads worn by
 * a giraffe, numbers spoken, a hint hand that comes or stays away. Each test first waits in
 * Ready() until the beads can be touched, then moves the finger through `sim` and reads back
 * animations, positions and sounds. The drags either follow the hand's own hint or aim at chosen
 * points, so both the suggested way and a child's own way are covered.
 */
#include "engine/resources/Resources.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/path/lessons/Number5Acquaintance.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The lesson of 5 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson5 : public LessonTest<Number5Acquaintance> {
protected:
    explicit Lesson5(Vec2 size = {1920, 1080}) : LessonTest(5, size) {
        // Listed once, before anything moves, so that a bead keeps its number whatever becomes of
        // it later.
        beads = GameHelper::GetChildren(lesson()->object().Child("beads"));
    }

    Object& giraffe() { return lesson()->object().Child("spine"); }
    /// Bead k, wherever it has gone since.
    Object& bead(int k) { return *beads.at(static_cast<std::size_t>(k - 1)); }
    bool Ready() {
        // The collider on the fifth bead is the sign that the beads can be touched. The wait is
        // bounded, and false means that they never became touchable.
        return sim.RunUntil([&] { return bead(5).Get<BoxCollider>() != nullptr; }, 10);
    }

    std::vector<Ref<Object>> beads;
};

TEST_F(Lesson5, FollowingTheHintsGivesTheGiraffeFiveBeadsCountedOneToFive) {
    ASSERT_TRUE(Ready());
    sim.Run(0.5f);
    EXPECT_THAT(Heard("levels/number5/task1"), Not(IsEmpty()));
    int placed = 0;
    while (FollowHint()) {
        ++placed;
        // Stops the loop should the hand go on offering beads after the fifth.
        ASSERT_LE(placed, 5);
        const std::string worn = "appear" + std::to_string(placed);
        // Each bead has a track of its own above the main one: the third is expected to play
        // "appear3" on mainTrack + 3, which leaves the first two showing. Using `placed` as the
        // bead's number relies on the hand offering them from 1 to 5.
        EXPECT_EQ(giraffe().Require<Skeleton>().CurrentAnimation(Skeleton::mainTrack + placed), worn);
        EXPECT_EQ(bead(placed).Require<SpriteRenderer>().color.a, 0) << "the necklace shows it instead";
    }
    EXPECT_EQ(placed, 5);
    sim.Run(8);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    EXPECT_LT(giraffe().position().x, GameHelper::GetScreenWorldPosition(0, 0).x) << "she ran off to the left";
}

TEST_F(Lesson5, ABeadLetGoAwayFromHerGoesBackToItsCushionAndTheHandComesBack) {
    ASSERT_TRUE(Ready());
    Object& first = bead(1);
    const Vec2 home = first.position();
    sim.Drag(home, {0, -4.5f});
    sim.Run(2);
    EXPECT_THAT(first.position(), IsAt(home.x, home.y));
    EXPECT_FALSE(GameHelper::IsObjectInstalled(first));
    EXPECT_EQ(first.Require<SpriteRenderer>().order, 100) << "it stays above the others";
    // Forgets any earlier hint, so that only a new one counts. With the 2 s already run, the next
    // wait ends 9.5 s after the miss, and the one after it at 10.5 s, on either side of the ten
    // seconds.
    lesson()->lastHint.reset();
    sim.Run(7.5f);
    EXPECT_FALSE(lesson()->lastHint) << "the hand waits ten seconds after the miss";
    sim.Run(1);
    ASSERT_TRUE(lesson()->lastHint);
    EXPECT_THAT(lesson()->lastHint->points[0], IsAt(home.x, home.y));
}

TEST_F(Lesson5, ABeadIsWornWhereverOnHerItIsLetGoAndInWhicheverOrder) {
    ASSERT_TRUE(Ready());
    Object& fourth = bead(4);
    sim.Drag(fourth.position(), giraffe().position() + Vec2{0.5f, 2.5f});
    sim.Run(1);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(fourth)) << "let go over her body, far from her feet";
    EXPECT_EQ(giraffe().Require<Skeleton>().CurrentAnimation(Skeleton::mainTrack + 4), "appear4");
    // Wearing the fourth bead must not reveal the first, whose own track still hides it.
    EXPECT_EQ(giraffe().Require<Skeleton>().CurrentAnimation(Skeleton::mainTrack + 1), "hide1");

    Object& second = bead(2);
    sim.Press(second.position());
    sim.SlideTo(giraffe().position() + Vec2{0.5f, 0.5f}, 0.5f);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(second)) << "taken at her feet before the finger is lifted";
    sim.Release();
    sim.Run(1);
    // The numbers follow the order of giving and not the beads' own: the fourth bead was "1" and
    // the second is "2".
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
    const auto hint = AskForHint();
    ASSERT_TRUE(hint);
    // The hand offers the first bead still on its cushion, though later ones are already worn.
    EXPECT_THAT(hint->points[0], IsAt(bead(1).position().x, bead(1).position().y));
    const Vec2 landing = giraffe().Child("bead1").position();
    EXPECT_THAT(hint->points[1], IsAt(landing.x, landing.y));
}

// The placement of the fourth bead is still on its way when the fifth comes; it must not call the hand back.
TEST_F(Lesson5, NoHandComesAfterTheLastBead) {
    ASSERT_TRUE(Ready());
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(FollowHint());
    }
    // Two short drags with no settling time between them make the two placements overlap.
    sim.Drag(bead(4).position(), giraffe().position(), 0.1f);
    sim.Drag(bead(5).position(), giraffe().position(), 0.1f);
    ASSERT_TRUE(GameHelper::IsObjectInstalled(bead(5)));
    ExpectNoHandFor(25);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5"));
}

TEST_F(Lesson5, ATapMakesHerPlayAndSheTakesNoOtherUntilItEnds) {
    ASSERT_TRUE(Ready());
    Skeleton& spine = giraffe().Require<Skeleton>();
    const Vec2 neck = giraffe().Child("bead3").position();
    sim.Tap(neck);
    // Which of the three clips plays is not fixed, so its name is read here to learn how long to
    // wait for its end.
    const std::string tap = spine.CurrentAnimation();
    EXPECT_THAT(tap, testing::AnyOf("tap", "tap2", "tap3"));
    // With her collider off, a further tap cannot reach her while she plays.
    EXPECT_FALSE(giraffe().Require<BoxCollider>().enabled());
    sim.Run(spine.Duration(tap) + 0.1f);
    EXPECT_TRUE(giraffe().Require<BoxCollider>().enabled());
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson5-<width>.png".
using Lesson5Frames = SheetTest<Lesson5>;

TEST_P(Lesson5Frames, Sheet) {
    const Vec2 size = GetParam();
    FrameSheet sheet(sim, size, 4, 4, 3);
    sheet.Run(2.4f, 4);
    (void)Ready();
    sheet.Capture();
    for (int k = 1; k <= 5; ++k) {
        const auto hint = AskForHint();
        // Without a hint there are no points to drag between, so the sheet goes on to the ending
        // with what it has.
        if (!hint) {
            break;
        }
        sheet.Drag(hint->points[0], hint->points[1], 0.25f, k % 2 == 1);
        sim.Run(0.2f);
        sheet.Capture();
        sim.Run(0.8f);
    }
    sheet.Run(3.6f, 3);
    sheet.Save(SheetName("lesson5"));
}

INSTANTIATE_TEST_SUITE_P(Lesson5, Lesson5Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
