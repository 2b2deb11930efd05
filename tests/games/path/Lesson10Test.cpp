/*
 * Plays the lesson of 10 by tapping stars and compares what lights up, sounds and moves with the
 * moments of the taps. Stars are found by number under "items", and the alpha of a star's coloured
 * child tells whether it is lit. A test waits for touch before its first tap, then either follows
 * the hints or taps chosen points. The sheet at the end goes the same way but takes pictures
 * instead of checking.
 */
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
    // The owl's origin lies lower than the point to tap, which is 1.5 units up.
    Vec2 belly() { return owl().position() + Vec2{0, 1.5f}; }

    std::size_t Stars() const {
        // The second filter leaves out clips that merely contain "star" further on in their names.
        return std::ranges::count_if(Heard("star"), [](const std::string& clip) { return clip.starts_with("star"); });
    }
};

TEST_F(Lesson10, FollowingTheHintsLightsTenStarsCountedOneToTenAndTheOwlFliesOffAsTheyShrink) {
    ASSERT_TRUE(WaitForTouch());
    EXPECT_THAT(Heard("levels/number10/task1"), testing::SizeIs(1));
    for (int k = 1; k <= starCount; ++k) {
        EXPECT_EQ(Light(k), 0) << "star " << k << " sleeps";
    }
    int tapped = 0;
    double lastTap = 0;
    // The time is read before FollowHint(), which taps and then runs 0.6 seconds. For a tap at
    // 10.0 the body already sees 10.6, so reading the clock there would miss the 0.1 tolerance
    // below.
    for (double tap = Time::now(); FollowHint(0.6f); tap = Time::now()) {
        ++tapped;
        ASSERT_LE(tapped, starCount);
        ASSERT_EQ(HeardAt("English/numbers/").size(), static_cast<std::size_t>(tapped));
        EXPECT_NEAR(HeardAt("English/numbers/").back(), tap, 0.1) << "counted as it is tapped";
        // When the hints run out, tap has already moved on; this keeps the time of the last star
        // really tapped.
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
    ASSERT_EQ(HeardAt("compliments/").size(), 1U);
    EXPECT_NEAR(HeardAt("compliments/").front(), lastTap + 0.5, 0.1) << "praised as she hops for joy";
    // The flight is timed from the last tap by the length of "fun", so a change to that animation
    // moves the expected moment along with it.
    EXPECT_NEAR(HeardAt("disappear").front(), lastTap + skeleton().Duration("fun"), 0.1) << "and she flies off";
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    EXPECT_EQ(skeleton().color.a, 0);
    for (int k = 1; k <= starCount; ++k) {
        EXPECT_EQ(star(k).scale(), Vec2{}) << "star " << k << " has shrunk away";
    }
}

TEST_F(Lesson10, AStarTappedAgainDoesNothingAndATappedStarBouncesAtItsOwnTilt) {
    ASSERT_TRUE(WaitForTouch());
    for (int k = 1; k <= starCount; ++k) {
        EXPECT_GE(star(k).localRotation(), 0);
        EXPECT_LT(star(k).localRotation(), 30);
    }
    // Tilts differ from star to star, so the one to return to is read before the tap. The star is
    // larger after 0.05 seconds and back at its size and tilt after 0.55.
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
    ASSERT_TRUE(WaitForTouch());
    // One point now lies on both the owl and star 5, so the tap shows which of them takes it.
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
    ASSERT_TRUE(WaitForTouch());
    for (int k = 1; k <= starCount; ++k) {
        sim.Tap(star(k).position());
        // The stars are tapped faster than they settle, so several are still bouncing when the
        // tenth is reached.
        sim.Run(0.1f);
    }
    ExpectNoHandFor(25);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson10-<width>.png".
using Lesson10Frames = SheetTest<Lesson10>;

TEST_P(Lesson10Frames, Sheet) {
    const Vec2 size = GetParam();
    FrameSheet sheet(sim, size, 4, 5, 3);
    sheet.Run(2.25f, 5);
    (void)WaitForTouch();
    sheet.Capture();
    int tapped = 0;
    while (const auto hint = AskForHint()) {
        sim.Tap(hint->points[0]);
        sim.Run(0.12f);
        // Only odd taps are pictured, the first, third, fifth, seventh and ninth, which makes five
        // pictures for ten stars. The 0.12 seconds before it catch a star in motion.
        if (++tapped % 2 == 1) {
            sheet.Capture();
        }
        sim.Run(0.5f);
    }
    sheet.Run(3.15f, 9);
    sheet.Save(SheetName("lesson10"));
}

INSTANTIATE_TEST_SUITE_P(Lesson10, Lesson10Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
