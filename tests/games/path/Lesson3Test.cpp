#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number3Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// Long enough for the turtle to come out and the bricks to reach their row.
constexpr float untilTheBricksWait = 3.5f;

/// The lesson of 3 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson3 : public LessonTest<Number3Acquaintance> {
protected:
    explicit Lesson3(Vec2 size = {1920, 1080}) : LessonTest(3, size) {}

    Skeleton& turtle() { return lesson()->object().Child("spine").Require<Skeleton>(); }
    Object& box() { return *Scenes::Find("box"); }
    Object& brick(int k) { return *Scenes::Find("brick" + std::to_string(k)); }
    float BrickHeight() { return GameHelper::SizeOfSpriteRenderer(brick(1)).y; }
};

TEST_F(Lesson3, FollowingTheHintsStacksThreeBricksInTheBoxCountedWithJoyAndTheBoxFliesAway) {
    EXPECT_EQ(turtle().color.a, 0) << "out of sight until it comes out";
    sim.Run(untilTheBricksWait);
    EXPECT_THAT(Heard("levels/number3/task1"), Not(IsEmpty()));
    const float row = GameHelper::GetScreenWorldPosition(0, 0.8f).y;
    for (const int k : {1, 2, 3}) {
        EXPECT_NEAR(brick(k).position().y, row, 1e-3f) << "brick " << k << " waits in the row";
    }

    int placed = 0;
    while (FollowHint()) {
        ++placed;
        ASSERT_LE(placed, 3);
        EXPECT_EQ(brick(placed).parent(), &box());
    }
    EXPECT_EQ(placed, 3);
    EXPECT_THAT(Counted(), ElementsAre("1+", "2+", "3+"));
    // Each lands three quarters of a brick above the one before, wherever the turtle's breath has carried the box.
    for (const int k : {1, 2}) {
        EXPECT_NEAR(brick(k + 1).position().y - brick(k).position().y, 0.75f * BrickHeight(), 1e-3f);
        EXPECT_NEAR(brick(k + 1).position().x, brick(k).position().x, 1e-3f);
    }

    sim.Run(3);
    EXPECT_EQ(turtle().CurrentAnimation(), "disappear");
    EXPECT_EQ(box().parent(), &lesson()->object()) << "it let go of the box";
    EXPECT_GT(box().position().y, 5.4f + 2) << "the box and its bricks are out of sight above";
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(Heard("toss"), Not(IsEmpty()));
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

TEST_F(Lesson3, TheLastBrickHandsBackAsTheTurtleEndsItsDisappearance) {
    sim.Run(untilTheBricksWait);
    ASSERT_TRUE(FollowHint());
    ASSERT_TRUE(FollowHint());
    const auto hint = AskForHint();
    ASSERT_TRUE(hint);
    // Kept just out of reach, and then put in at once.
    sim.Press(hint->points[0]);
    sim.SlideTo(hint->points[1] - Vec2{1.7f, 0}, 0.3f);
    ASSERT_FALSE(GameHelper::IsObjectInstalled(brick(3)));
    sim.SlideTo(hint->points[1], 0.01f);
    ASSERT_TRUE(GameHelper::IsObjectInstalled(brick(3)));
    sim.Release();
    // The box is let go 0.3 s and then 0.6 s on, and the host takes over 0.4 s after the length of "disappear".
    const float length = turtle().Duration("disappear");
    sim.Run(0.95f);
    EXPECT_EQ(box().parent(), &lesson()->object());
    sim.Run(length + 0.3f - 0.95f);
    EXPECT_THAT(sim.log, Not(Contains(HasSubstr("nothing follows"))));
    sim.Run(0.2f);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

TEST_F(Lesson3, TheBoxRidesOnTheShellButTheBricksAreAimedAtItsRestingRim) {
    sim.Run(untilTheBricksWait);
    ASSERT_TRUE(AskForHint());
    const Vec2 rim = lesson()->lastHint->points[1];
    ASSERT_TRUE(FollowHint());
    const Vec2 second = rim + Vec2{0, 0.75f * BrickHeight()};
    ASSERT_TRUE(AskForHint());
    EXPECT_THAT(lesson()->lastHint->points[1], IsAt(second.x, second.y));

    // The turtle ducks into its shell, and the box with its brick goes down with it.
    sim.Tap(turtle().object().position() + Vec2{1, 2});
    sim.Run(0.35f);
    EXPECT_EQ(turtle().CurrentAnimation(), "tap");
    EXPECT_LT(box().position().y, rim.y - 0.8f);
    EXPECT_NEAR(brick(1).position().y - box().position().y, 0.25f * BrickHeight(), 0.05f);
    ASSERT_TRUE(AskForHint());
    EXPECT_THAT(lesson()->lastHint->points[1], IsAt(second.x, second.y)) << "the aim keeps still";

    sim.Run(2);
    EXPECT_NEAR(box().position().y, rim.y, 0.15f) << "back on the shell, breathing";
}

TEST_F(Lesson3, ABrickLetGoAnywhereButAtTheBoxGoesBackToItsRowAndTheHandComesBack) {
    sim.Run(untilTheBricksWait);
    Object& first = brick(1);
    const Vec2 home = first.position();
    // Far off, and over the turtle's shell, which is not the box.
    for (const Vec2 drop : {Vec2{-5, -4}, turtle().object().position() + Vec2{0.5f, 2}}) {
        sim.Drag(home, drop);
        sim.Run(2);
        EXPECT_THAT(first.position(), IsAt(home.x, home.y)) << "from " << drop.x << ' ' << drop.y;
        EXPECT_EQ(first.scale(), Vec2(1, 1));
        EXPECT_FALSE(GameHelper::IsObjectInstalled(first));
        EXPECT_EQ(first.Require<SpriteRenderer>().order, 35);
    }
    EXPECT_THAT(Counted(), IsEmpty());

    lesson()->lastHint.reset();
    sim.Run(7.9f);
    EXPECT_FALSE(lesson()->lastHint) << "ten seconds after the last drop";
    sim.Run(0.2f);
    ASSERT_TRUE(lesson()->lastHint);
    EXPECT_THAT(lesson()->lastHint->points[0], IsAt(home.x, home.y));
}

/// A toddler does not wait for the one thing to finish before the next.
TEST_F(Lesson3, TwoQuickTapsOnTheTurtleHideItOnce) {
    sim.Run(untilTheBricksWait);
    const Vec2 shell = turtle().object().position() + Vec2{0.5f, 2};
    sim.Tap(shell);
    sim.Run(0.1f);
    sim.Tap(shell);
    EXPECT_EQ(turtle().CurrentAnimation(), "tap");
    sim.Run(0.8f);
    EXPECT_EQ(Heard("giggle").size(), 1U) << "the second tap came while it hid";
    sim.Run(0.5f);
    EXPECT_EQ(turtle().CurrentAnimation(), "idle");
}

TEST_F(Lesson3, TheLastBricksGivenQuicklyEndTheLessonOnceAndNoHintFollows) {
    sim.Run(untilTheBricksWait);
    WatchTheHand();
    for (int k = 1; k <= 3; ++k) {
        const auto hint = AskForHint();
        ASSERT_TRUE(hint);
        sim.Drag(hint->points[0], hint->points[1], 0.15f);
    }
    ASSERT_TRUE(GameHelper::IsObjectInstalled(brick(3)));
    EXPECT_FALSE(AskForHint());

    ExpectNoHandFor(25);
    EXPECT_THAT(Counted(), ElementsAre("1+", "2+", "3+"));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson3-<width>.png".
using Lesson3Frames = SheetTest<Lesson3>;

TEST_P(Lesson3Frames, Sheet) {
    FrameSheet sheet(sim, GetParam(), 5, 5, 4);
    sheet.Run(3.5f, 6);
    while (const auto hint = AskForHint()) {
        sheet.Drag(hint->points[0], hint->points[1], 0.25f);
        sheet.Run(0.8f, 1);
    }
    sheet.Run(3.2f, 8);
    sheet.Save(SheetName("lesson3"));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson3Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
