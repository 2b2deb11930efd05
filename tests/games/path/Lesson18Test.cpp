#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number18Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The monkey has dropped onto the ladder.
constexpr float untilReady = 2.2f;
/// One rung, after which the monkey waits for the next tap.
constexpr float climbTime = 1.05f;

/// The lesson of 18 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson18 : public LessonTest<Number18Acquaintance> {
protected:
    explicit Lesson18(Vec2 size = {1920, 1080}) : LessonTest(18, size) {}

    Skeleton& monkey() { return lesson()->object().Child("spine").Require<Skeleton>(); }
    Object& banana() { return lesson()->object().Child("banana"); }
    Vec2 onTheMonkey() { return monkey().object().Require<Collider>().bounds().centre(); }

    /// What the five signs show, from the top; "" for a hidden one.
    std::vector<std::string> Signs() {
        std::vector<std::string> shown;
        for (int place = 1; place <= 5; ++place) {
            const std::string slot = "active_numbers" + std::to_string(place);
            shown.push_back(monkey().SlotColor(slot).a > 0 ? monkey().Attachment(slot) : "");
        }
        return shown;
    }
};

using Lesson18Screens = OnEachScreen<Lesson18>;

TEST_P(Lesson18Screens, FollowingTheHandClimbsEighteenRungsCountedAndTheMonkeyCheersAndGoes) {
    sim.Run(untilReady);
    EXPECT_THAT(Heard("levels/number18/task1"), Not(IsEmpty()));
    EXPECT_THAT(Signs(), ElementsAre("2", "1", "", "", ""));
    const float bananaStart = banana().position().y;
    TapAtTheMiddle(18, climbTime, [](int) {});
    EXPECT_THAT(Counted(), ElementsAreArray(Numbers(1, 18)));
    EXPECT_THAT(Signs(), ElementsAre("", "", "18", "17", "16"));
    EXPECT_NEAR(bananaStart - banana().position().y, 0.84f * 10.8f, 1e-3f) << "it came down at 17 and at 18";
    EXPECT_EQ(banana().Require<SpriteRenderer>().color.a, 0) << "and burst";
    EXPECT_EQ(Heard("banana").size(), 1U);

    sim.Run(5);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_EQ(monkey().CurrentAnimation(), "disappear");
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson18Screens, EdgeScreens(), ScreenWidth);

TEST_F(Lesson18, EachRungIsCountedAsTheMonkeyPullsItselfUpAndTheSignsMoveOnWhenItHasClimbed) {
    sim.Run(untilReady);
    EXPECT_EQ(monkey().CurrentAnimation(), "idle");
    EXPECT_TRUE(monkey().CurrentEntry(Skeleton::mainTrack)->loop) << "it breathes and blinks while it waits";
    sim.Tap({0, 0});
    sim.Run(0.3f);
    EXPECT_THAT(Counted(), IsEmpty());
    sim.Run(0.1f);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    EXPECT_THAT(Signs(), ElementsAre("2", "1", "", "", "")) << "not yet on the rung";
    sim.Run(0.7f);
    EXPECT_THAT(Signs(), ElementsAre("3", "2", "1", "", ""));
    EXPECT_EQ(monkey().CurrentAnimation(), "idle");
}

TEST_F(Lesson18, ATapOnTheMonkeyMakesItGiggleAndClimbsNothingAndTwoQuickTapsClimbOnce) {
    sim.Run(untilReady);
    sim.Tap(onTheMonkey());
    EXPECT_EQ(monkey().CurrentAnimation(), "tap");
    sim.Run(0.2f);
    sim.Tap({0, 0});
    sim.Run(climbTime);
    EXPECT_THAT(Counted(), IsEmpty()) << "the giggle holds the next tap back for a moment";
    EXPECT_THAT(Heard("tap"), Not(IsEmpty()));

    sim.Tap({0, 0});
    sim.Run(0.2f);
    sim.Tap({4, -3});
    sim.Run(climbTime);
    EXPECT_THAT(Counted(), ElementsAre("1"));
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson18-<width>.png".
using Lesson18Frames = SheetTest<Lesson18>;

TEST_P(Lesson18Frames, Sheet) {
    FrameSheet sheet(sim, GetParam(), 5, 6, 4);
    for (int i = 0; i < 4; ++i) {
        sim.Run(untilReady / 4);
        sheet.Capture();
    }
    for (int rung = 1; rung <= 18; ++rung) {
        sim.Tap({0, 0});
        if (rung == 1 || rung >= 16) {
            for (int i = 0; i < 4; ++i) {
                sim.Run(climbTime / 4);
                sheet.Capture();
            }
        } else {
            sim.Run(climbTime);
        }
    }
    sheet.Fill(0.4f);
    sheet.Save(SheetName("lesson18"));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson18Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
