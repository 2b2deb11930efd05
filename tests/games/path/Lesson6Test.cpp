#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number6Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The lesson of 6 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson6 : public LessonTest<Number6Acquaintance> {
protected:
    explicit Lesson6(Vec2 size = {1920, 1080}) : LessonTest(6, size) {}

    Object& ladybug() { return lesson()->object().Child("spine"); }
    Skeleton& skeleton() { return ladybug().Require<Skeleton>(); }
    Object& dot(int k) { return ladybug().Child("active_" + std::to_string(k)); }
    /// Where her face is, which no dot covers.
    Vec2 face() { return skeleton().BonePosition("head") + Vec2{-0.8f, 0.6f}; }

    /// How often the scene's own clip of this name started.
    std::size_t Played(std::string_view clip) const { return std::ranges::count(Heard(clip), clip); }

    /// Whether every dot is where her skeleton draws it.
    bool DotsOnTheirBones() {
        for (int k = 1; k <= 6; ++k) {
            if (Distance(dot(k).position(), skeleton().SlotBonePosition(dot(k).name)) > 1e-3f) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(Lesson6, FollowingTheHintsTurnsHerSixDotsBlackCountedOneToSix) {
    ASSERT_TRUE(WaitForTouch());
    EXPECT_THAT(Heard("levels/number6/task1"), testing::SizeIs(1));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(skeleton().Attachment(dot(k).name), "white_s");
    }
    int tapped = 0;
    double lastTap = 0;
    for (double tap = Time::now(); FollowHint(1); tap = Time::now()) {
        ++tapped;
        ASSERT_LE(tapped, 6);
        ASSERT_EQ(HeardAt("English/numbers/").size(), static_cast<std::size_t>(tapped));
        EXPECT_NEAR(HeardAt("English/numbers/").back(), tap, 0.1) << "counted as it is tapped";
        lastTap = tap;
    }
    EXPECT_EQ(tapped, 6);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(skeleton().Attachment(dot(k).name), "black_s") << "dot " << k;
    }
    EXPECT_EQ(Played("right"), 6U);
    sim.Run(3);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6"));
    ASSERT_EQ(HeardAt("compliments/").size(), 1U);
    EXPECT_NEAR(HeardAt("compliments/").front(), lastTap + 1, 0.1) << "praised a second after the sixth dot";
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    EXPECT_EQ(skeleton().color.a, 0) << "she has flown away and faded";
}

TEST_F(Lesson6, ABlackDotTappedAgainCountsNothingAndLeavesTheHandsClockAlone) {
    ASSERT_TRUE(WaitForTouch());
    sim.Tap(dot(3).position());
    sim.Run(0.5f);
    ASSERT_THAT(Counted(), ElementsAre("1"));
    const std::size_t plinks = Played("right");
    lesson()->lastHint.reset();
    sim.Run(8.5f);
    sim.Tap(dot(3).position());
    sim.Run(1.5f);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    EXPECT_EQ(Played("right"), plinks);
    ASSERT_TRUE(lesson()->lastHint) << "the hand comes 10 s after the first tap, not after the second";
    EXPECT_LT(Distance(lesson()->lastHint->points[0], dot(1).position()), 0.3f)
        << "at the first white dot, as she breathes";
}

TEST_F(Lesson6, ATapOnHerFaceMakesHerLaughWhileHerDotsRideOnHerAndStillTakeTaps) {
    ASSERT_TRUE(WaitForTouch());
    sim.Tap(face());
    EXPECT_EQ(skeleton().CurrentAnimation(), "tap");
    EXPECT_EQ(Played("tap"), 1U);
    sim.Run(0.3f);
    EXPECT_TRUE(DotsOnTheirBones()) << "her wing case is lifted";
    sim.Tap(face());
    EXPECT_EQ(Played("tap"), 1U) << "she takes no other tap meanwhile";
    sim.Tap(dot(6).position());
    EXPECT_THAT(Counted(), ElementsAre("1"));
    sim.Run(1);
    EXPECT_EQ(skeleton().CurrentAnimation(), "idle");
    sim.Tap(face());
    EXPECT_EQ(Played("tap"), 2U);
}

// The taps come faster than the hand: nothing may call it back after the sixth.
TEST_F(Lesson6, TheSixthDotSendsHerAwayAtOnceWithHerDotsAndNoHandAfter) {
    ASSERT_TRUE(WaitForTouch());
    for (int k = 6; k >= 1; --k) {
        sim.Tap(dot(k).position());
        sim.Run(0.1f);
    }
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6"));
    WatchTheHand();
    sim.Run(1.5f);
    EXPECT_EQ(skeleton().CurrentAnimation(), "disappear");
    EXPECT_TRUE(DotsOnTheirBones());
    ExpectNoHandFor(20);
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson6-<width>.png".
using Lesson6Frames = SheetTest<Lesson6>;

TEST_P(Lesson6Frames, Sheet) {
    const Vec2 size = GetParam();
    FrameSheet sheet(sim, size, 4, 4, 3);
    sheet.Run(1.8f, 4);
    (void)WaitForTouch();
    sheet.Capture();
    while (const auto hint = AskForHint()) {
        sim.Tap(hint->points[0]);
        sim.Run(0.25f);
        sheet.Capture();
        sim.Run(0.75f);
    }
    sheet.Run(2.25f, 5);
    sheet.Save(SheetName("lesson6"));
}

INSTANTIATE_TEST_SUITE_P(Lesson6, Lesson6Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
