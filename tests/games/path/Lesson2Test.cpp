#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/path/lessons/Number2Acquaintance.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// Long enough for the cat to leap in and the bows to reach their row.
constexpr float untilTheBowsWait = 3;

/// The lesson of 2 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson2 : public LessonTest<Number2Acquaintance> {
protected:
    explicit Lesson2(Vec2 size = {1920, 1080}) : LessonTest(2, size) {}

    Skeleton& cat() { return lesson()->object().Child("spine").Require<Skeleton>(); }
    Object& ear(std::string_view side) { return cat().object().Child(side); }
    Object& bow(int k) { return *Scenes::Find("bow" + std::to_string(k)); }
};

TEST_F(Lesson2, FollowingTheHintsPutsABowOnEachEarCountedOneTwoAndTheCatSpringsAway) {
    EXPECT_EQ(cat().color.a, 0) << "out of sight until it leaps in";
    sim.Run(untilTheBowsWait);
    EXPECT_THAT(Heard("levels/number2/task1"), Not(IsEmpty()));
    const float row = GameHelper::GetScreenWorldPosition(0, 0.8f).y;
    for (const int k : {1, 2}) {
        EXPECT_NEAR(bow(k).position().y, row, 1e-3f) << "bow " << k << " waits in the row";
    }

    int placed = 0;
    while (FollowHint()) {
        ++placed;
        ASSERT_LE(placed, 2);
    }
    EXPECT_EQ(placed, 2);
    for (const char* side : {"left", "right"}) {
        EXPECT_EQ(cat().Attachment(std::string("active_bow_") + side), "ribbon") << side;
    }
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
    EXPECT_EQ(Heard("right").size(), 2U) << "a bell with each count";

    sim.Run(5);
    EXPECT_EQ(cat().CurrentAnimation(), "disappear");
    EXPECT_GT(cat().object().position().y, 0) << "it sprang up and away";
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

TEST_F(Lesson2, ABowLetGoAnywhereButAtAnEarGoesBackToItsRowBehindTheHeldOneAndTheHandComesBack) {
    sim.Run(untilTheBowsWait);
    Object& first = bow(1);
    const Vec2 home = first.position();
    // Far off, and over the cat's body by a way that keeps clear of its ears.
    for (const std::vector<Vec2>& way :
         {std::vector{Vec2{-5, -4}}, {Vec2{-5, 0}, cat().object().position() + Vec2{0, 2}}}) {
        sim.Press(home);
        for (const Vec2 point : way) {
            sim.SlideTo(point, 0.3f);
        }
        sim.Release();
        const Vec2 drop = way.back();
        sim.Run(2);
        EXPECT_THAT(first.position(), IsAt(home.x, home.y)) << "from " << drop.x << ' ' << drop.y;
        EXPECT_EQ(first.scale(), Vec2(1.8f, 1.8f)) << "back at the size at which it waits";
        EXPECT_FALSE(GameHelper::IsObjectInstalled(first));
        EXPECT_EQ(first.Require<SpriteRenderer>().order, 35);
    }

    lesson()->lastHint.reset();
    sim.Run(7.9f);
    EXPECT_FALSE(lesson()->lastHint) << "ten seconds after the last drop";
    sim.Run(0.2f);
    ASSERT_TRUE(lesson()->lastHint);
    EXPECT_THAT(lesson()->lastHint->points[0], IsAt(home.x, home.y));
    const Vec2 left = ear("left").position();
    EXPECT_THAT(lesson()->lastHint->points[1], IsAt(left.x, left.y));
}

TEST_F(Lesson2, ABowBetweenTheEarsGoesToTheFirstThatIsFreeAtOnceAndBecomesItsRibbon) {
    sim.Run(untilTheBowsWait);
    const Vec2 left = ear("left").position();
    const Vec2 right = ear("right").position();
    const Vec2 between = (left + right) / 2;
    ASSERT_LT(Distance(left, between), GameHelper::GetScreenWorldSize(0, 0.15f).y);
    for (const auto& [k, side] : {std::pair{1, "left"}, {2, "right"}}) {
        Object& held = bow(k);
        // Straight down onto the point, always as near the one ear as the other.
        sim.Press(held.position());
        sim.SlideTo({between.x, held.position().y}, 0.3f);
        sim.SlideTo(between, 0.5f);
        EXPECT_TRUE(GameHelper::IsObjectInstalled(held)) << "worn before the finger is lifted";
        EXPECT_TRUE(GameHelper::IsObjectInstalled(ear(side))) << side;
        sim.Release();
        sim.Run(0.5f);
        EXPECT_EQ(held.parent(), &ear(side));
        EXPECT_THAT(held.position(), IsAt(ear(side).position().x, ear(side).position().y));
        EXPECT_EQ(held.Require<SpriteRenderer>().color.a, 0) << "the cat's own ribbon shows in its place";
        const std::string slot = std::string("active_bow_") + side;
        EXPECT_EQ(cat().Attachment(slot), "ribbon");
        EXPECT_EQ(cat().SlotColor(slot).a, 1);
    }
}

/// A toddler does not wait for the one thing to finish before the next.
TEST_F(Lesson2, TwoQuickTapsOnTheCatGiggleOnce) {
    sim.Run(untilTheBowsWait + 1);
    const std::size_t meows = Heard("meow").size();
    const Vec2 body = cat().object().position() + Vec2{0, 1.5f};
    sim.Tap(body);
    sim.Run(0.1f);
    sim.Tap(body);
    EXPECT_EQ(cat().CurrentAnimation(), "tap");
    sim.Run(0.5f);
    EXPECT_EQ(Heard("meow").size(), meows + 1) << "the second tap came while it giggled";
    sim.Run(1);
    EXPECT_EQ(cat().CurrentAnimation(), "idle");
    sim.Tap(body);
    EXPECT_EQ(cat().CurrentAnimation(), "tap") << "and then it giggles again";
}

TEST_F(Lesson2, TheSecondBowWornBeforeTheFirstHasSettledEndsTheLessonOnceAndNoHintFollows) {
    sim.Run(untilTheBowsWait);
    WatchTheHand();
    for (const auto& [k, side] : {std::pair{1, "left"}, {2, "right"}}) {
        sim.Press(bow(k).position());
        sim.SlideTo(ear(side).position(), 0.1f);
        sim.Release();
    }
    ASSERT_TRUE(GameHelper::IsObjectInstalled(bow(2)));
    EXPECT_FALSE(AskForHint());

    ExpectNoHandFor(25);
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_FALSE(AskForHint());
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson2-<width>.png".
using Lesson2Frames = SheetTest<Lesson2>;

TEST_P(Lesson2Frames, Sheet) {
    FrameSheet sheet(sim, GetParam(), 5, 6, 4);
    sheet.Run(3, 8);
    for (const int k : {1, 2}) {
        const auto hint = AskForHint();
        ASSERT_TRUE(hint);
        sim.Press(hint->points[0]);
        sim.SlideTo((hint->points[0] + hint->points[1]) / 2, 0.25f);
        sheet.Capture();
        sim.SlideTo(hint->points[1], 0.25f);
        sheet.Capture();
        sim.Release();
        sheet.Run(k == 1 ? 0.6f : 0.3f, 2);
    }
    sheet.Run(3.6f, 11);
    sheet.Save(SheetName("lesson2"));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson2Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
