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

    /// When the clips whose path or name contains `part` started, in simulated seconds.
    std::vector<double> Times(std::string_view part) const {
        std::vector<double> times;
        for (const auto& playing : sim.speaker.history) {
            if (playing->id.find(part) != std::string::npos) {
                times.push_back(playing->startTime);
            }
        }
        return times;
    }

    bool Ready() {
        return sim.RunUntil(
            [&] {
                const Raycaster* raycaster = Camera::Main()->object().Get<Raycaster>();
                return raycaster && raycaster->enabled();
            },
            10);
    }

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
    ASSERT_TRUE(Ready());
    EXPECT_THAT(Heard("levels/number6/task1"), testing::SizeIs(1));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(skeleton().Attachment(dot(k).name), "white_s");
    }
    int tapped = 0;
    double lastTap = 0;
    for (double tap = Time::now(); FollowHint(1); tap = Time::now()) {
        ++tapped;
        ASSERT_LE(tapped, 6);
        ASSERT_EQ(Times("English/numbers/").size(), static_cast<std::size_t>(tapped));
        EXPECT_NEAR(Times("English/numbers/").back(), tap, 0.1) << "counted as it is tapped";
        lastTap = tap;
    }
    EXPECT_EQ(tapped, 6);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(skeleton().Attachment(dot(k).name), "black_s") << "dot " << k;
    }
    EXPECT_EQ(Played("right"), 6U);
    sim.Run(3);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6"));
    ASSERT_EQ(Times("compliments/").size(), 1U);
    EXPECT_NEAR(Times("compliments/").front(), lastTap + 1, 0.1) << "praised a second after the sixth dot";
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    EXPECT_EQ(skeleton().color.a, 0) << "she has flown away and faded";
}

TEST_F(Lesson6, ABlackDotTappedAgainCountsNothingAndLeavesTheHandsClockAlone) {
    ASSERT_TRUE(Ready());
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
    ASSERT_TRUE(Ready());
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
    ASSERT_TRUE(Ready());
    for (int k = 6; k >= 1; --k) {
        sim.Tap(dot(k).position());
        sim.Run(0.1f);
    }
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6"));
    lesson()->lastHint.reset();
    sim.Run(1.5f);
    EXPECT_EQ(skeleton().CurrentAnimation(), "disappear");
    EXPECT_TRUE(DotsOnTheirBones());
    sim.Run(20);
    EXPECT_FALSE(lesson()->lastHint);
    EXPECT_EQ(lesson()->cursorSpine->color.a, 0);
    EXPECT_FALSE(Tweens::IsTweening(*lesson())) << "the hand's clock has stopped";
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson6-<width>.png".
class Lesson6Frames : public Lesson6, public testing::WithParamInterface<Vec2> {
protected:
    Lesson6Frames() : Lesson6(GetParam()) {}
};

TEST_P(Lesson6Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    const Vec2 size = GetParam();
    FrameSheet sheet(sim, size, 4, 4, 3);
    for (int k = 0; k < 4; ++k) {
        sim.Run(0.45f);
        sheet.Capture();
    }
    (void)Ready();
    sheet.Capture();
    while (const auto hint = AskForHint()) {
        sim.Tap(hint->points[0]);
        sim.Run(0.25f);
        sheet.Capture();
        sim.Run(0.75f);
    }
    for (int k = 0; k < 5; ++k) {
        sim.Run(0.45f);
        sheet.Capture();
    }
    sheet.Save(fmt::format("lesson6-{}.png", static_cast<int>(size.x)));
}

INSTANTIATE_TEST_SUITE_P(Lesson6, Lesson6Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
