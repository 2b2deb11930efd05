#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number20Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The snail has popped out and the strawberries have come up.
constexpr float untilReady = 3.2f;
/// One step: the crawl, the bite and the munching, after which the snail waits for the next tap.
constexpr float stepTime = 2.2f;

/// The lesson of 20 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson20 : public LessonTest<Number20Acquaintance> {
protected:
    explicit Lesson20(Vec2 size = {1920, 1080}) : LessonTest(20, size) {}

    Skeleton& snail() { return *Scenes::Find("spine")->Get<Skeleton>(); }
    Object& earth() { return lesson()->object().Child("earth"); }
    Object& berry(int k) { return earth().Child(std::to_string(k)); }
    Vec2 onTheSnail() { return snail().object().Require<Collider>().bounds().centre(); }
};

using Lesson20Screens = OnEachScreen<Lesson20>;

TEST_P(Lesson20Screens, FollowingTheHandFeedsTheSnailTwentyStrawberriesCountedAndItHopsAway) {
    const float first = berry(1).position().x;
    const float last = berry(20).position().x;
    sim.Run(untilReady);
    EXPECT_THAT(Heard("levels/number20/task1"), Not(IsEmpty()));
    const float ground = earth().position().x;
    TapAtTheMiddle(20, stepTime, [&](int step) {
        EXPECT_EQ(berry(step).Require<SpriteRenderer>().color.a, 0) << "strawberry " << step << " is eaten";
    });
    EXPECT_THAT(Counted(), ElementsAreArray(Numbers(1, 20)));
    EXPECT_NEAR(earth().position().x - ground, first - last, 1e-3f) << "the ground slid by the row's length";

    sim.Run(5);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_LT(snail().object().position().y, GameHelper::GetScreenWorldPosition(0, 0).y) << "it hopped away";
    EXPECT_EQ(earth().Require<SpriteRenderer>().color.a, 0);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson20Screens, EdgeScreens(), ScreenWidth);

TEST_F(Lesson20, TheSnailRocksForwardAndBackOnAlternateSteps) {
    sim.Run(untilReady);
    for (const float lean : {-20.0f, 15.0f, -20.0f}) {
        sim.Tap({0, 0});
        sim.Run(0.5f);
        EXPECT_NEAR(snail().object().rotation(), lean, 0.5f);
        sim.Run(stepTime - 0.5f);
    }
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3"));
}

TEST_F(Lesson20, ATapOnTheSnailMakesItLaughWithoutAStepAndTwoQuickTapsMakeOneStep) {
    sim.Run(untilReady);
    sim.Tap(onTheSnail());
    EXPECT_EQ(snail().CurrentAnimation(), "fun");
    sim.Run(0.2f);
    sim.Tap(onTheSnail());
    sim.Run(0.2f);
    EXPECT_THAT(Counted(), IsEmpty()) << "a tap on it while it laughs is no step either";
    sim.Tap({0, 0});
    sim.Run(0.2f);
    sim.Tap({3, 2});
    sim.Run(0.4f);
    EXPECT_THAT(Counted(), IsEmpty()) << "counted as it reaches the strawberry";
    sim.Run(0.15f);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    sim.Run(stepTime);
    EXPECT_THAT(Counted(), ElementsAre("1")) << "a step may start while it laughs, and only one";
    EXPECT_EQ(berry(2).Require<SpriteRenderer>().color.a, 1);
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson20-<width>.png".
using Lesson20Frames = SheetTest<Lesson20>;

TEST_P(Lesson20Frames, Sheet) {
    FrameSheet sheet(sim, GetParam(), 5, 6, 4);
    for (int i = 0; i < 4; ++i) {
        sim.Run(untilReady / 4);
        sheet.Capture();
    }
    for (int step = 1; step <= 20; ++step) {
        sim.Tap({0, 0});
        if (step <= 2 || step == 20) {
            for (int i = 0; i < 4; ++i) {
                sim.Run(stepTime / 4);
                sheet.Capture();
            }
        } else {
            sim.Run(stepTime);
        }
    }
    sheet.Fill(0.5f);
    sheet.Save(SheetName("lesson20"));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson20Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
