#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number10Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

constexpr int starCount = 10;

/// The lesson of 10 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson10 : public LessonTest<Number10Acquaintance> {
protected:
    explicit Lesson10(Vec2 size = {1920, 1080}) : LessonTest(10, size) {}

    Object& owl() { return lesson()->object().Child("spine"); }
    Skeleton& skeleton() { return owl().Require<Skeleton>(); }
    Object& star(int k) { return lesson()->object().Child("items/star" + std::to_string(k)); }
    float Light(int k) { return star(k).Child("star_colored").Require<SpriteRenderer>().color.a; }
    Vec2 belly() { return owl().position() + Vec2{0, 1.5f}; }

    std::size_t Stars() const {
        return std::ranges::count_if(Heard("star"), [](const std::string& clip) { return clip.starts_with("star"); });
    }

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
};

TEST_F(Lesson10, FollowingTheHintsLightsTenStarsCountedOneToTenAndTheOwlFliesOffAsTheyShrink) {
    ASSERT_TRUE(Ready());
    EXPECT_THAT(Heard("levels/number10/task1"), testing::SizeIs(1));
    for (int k = 1; k <= starCount; ++k) {
        EXPECT_EQ(Light(k), 0) << "star " << k << " sleeps";
    }
    int tapped = 0;
    double lastTap = 0;
    for (double tap = Time::now(); FollowHint(0.6f); tap = Time::now()) {
        ++tapped;
        ASSERT_LE(tapped, starCount);
        ASSERT_EQ(Times("English/numbers/").size(), static_cast<std::size_t>(tapped));
        EXPECT_NEAR(Times("English/numbers/").back(), tap, 0.1) << "counted as it is tapped";
        lastTap = tap;
    }
    EXPECT_EQ(tapped, starCount);
    EXPECT_EQ(Stars(), 10U);
    for (int k = 1; k <= starCount; ++k) {
        EXPECT_EQ(Light(k), 1) << "star " << k << " shines";
    }
    EXPECT_EQ(skeleton().CurrentAnimation(), "fun");
    sim.Run(4);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
    ASSERT_EQ(Times("compliments/").size(), 1U);
    EXPECT_NEAR(Times("compliments/").front(), lastTap + 0.5, 0.1) << "praised as she hops for joy";
    EXPECT_NEAR(Times("disappear").front(), lastTap + skeleton().Duration("fun"), 0.1) << "and she flies off";
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    EXPECT_EQ(skeleton().color.a, 0);
    for (int k = 1; k <= starCount; ++k) {
        EXPECT_EQ(star(k).scale(), Vec2{}) << "star " << k << " has shrunk away";
    }
}

TEST_F(Lesson10, AStarTappedAgainDoesNothingAndATappedStarBouncesAtItsOwnTilt) {
    ASSERT_TRUE(Ready());
    for (int k = 1; k <= starCount; ++k) {
        EXPECT_GE(star(k).localRotation(), 0);
        EXPECT_LT(star(k).localRotation(), 30);
    }
    const float tilt = star(4).localRotation();
    sim.Tap(star(4).position());
    sim.Run(0.05f);
    EXPECT_GT(star(4).scale().x, 1) << "it bounces";
    sim.Run(0.5f);
    EXPECT_NEAR(star(4).localRotation(), tilt, 1e-3f);
    EXPECT_FLOAT_EQ(star(4).scale().x, 1);
    sim.Tap(star(4).position());
    sim.Run(0.5f);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    EXPECT_EQ(Stars(), 1U);
}

TEST_F(Lesson10, ATapOnTheOwlMakesHerLaughEvenWhereAStarLiesOverHerAndTheStarStaysAsleep) {
    ASSERT_TRUE(Ready());
    star(5).SetPosition(belly());
    sim.Tap(belly());
    EXPECT_EQ(skeleton().CurrentAnimation(), "tap");
    EXPECT_EQ(Light(5), 0);
    EXPECT_FALSE(GameHelper::IsObjectInstalled(star(5)));
    sim.Run(skeleton().Duration("tap") + 0.1f);
    EXPECT_EQ(skeleton().CurrentAnimation(), "idle");
    EXPECT_THAT(Counted(), IsEmpty());
}

TEST_F(Lesson10, NoHandComesAfterTheTenthStar) {
    ASSERT_TRUE(Ready());
    for (int k = 1; k <= starCount; ++k) {
        sim.Tap(star(k).position());
        sim.Run(0.1f);
    }
    lesson()->lastHint.reset();
    sim.Run(25);
    EXPECT_FALSE(lesson()->lastHint);
    EXPECT_EQ(lesson()->cursorSpine->color.a, 0);
    EXPECT_FALSE(Tweens::IsTweening(*lesson())) << "the hand's clock has stopped";
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson10-<width>.png".
class Lesson10Frames : public Lesson10, public testing::WithParamInterface<Vec2> {
protected:
    Lesson10Frames() : Lesson10(GetParam()) {}
};

TEST_P(Lesson10Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    const Vec2 size = GetParam();
    FrameSheet sheet(sim, size, 4, 5, 3);
    for (int k = 0; k < 5; ++k) {
        sim.Run(0.45f);
        sheet.Capture();
    }
    (void)Ready();
    sheet.Capture();
    int tapped = 0;
    while (const auto hint = AskForHint()) {
        sim.Tap(hint->points[0]);
        sim.Run(0.12f);
        if (++tapped % 2 == 1) {
            sheet.Capture();
        }
        sim.Run(0.5f);
    }
    for (int k = 0; k < 9; ++k) {
        sim.Run(0.35f);
        sheet.Capture();
    }
    sheet.Save(fmt::format("lesson10-{}.png", static_cast<int>(size.x)));
}

INSTANTIATE_TEST_SUITE_P(Lesson10, Lesson10Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
