#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number17Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The island and the pads have come up and the frog has popped out onto the island.
constexpr float untilReady = 4;
/// One hop, after which the frog waits for the next tap.
constexpr float hopTime = 1.05f;

/// The lesson of 17 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson17 : public LessonTest<Number17Acquaintance> {
protected:
    explicit Lesson17(Vec2 size = {1920, 1080}) : LessonTest(17, size) {}

    Object& row() { return lesson()->object().Child("leaves"); }
    Object& pad(int k) { return row().Child(k); }
    Skeleton& frog() { return *Scenes::Find("frog")->Get<Skeleton>(); }
};

using Lesson17Screens = OnEachScreen<Lesson17>;

TEST_P(Lesson17Screens, FollowingTheHandHopsTheFrogAlongSeventeenPadsCountedAndItBecomesAPrince) {
    sim.Run(untilReady);
    EXPECT_THAT(Heard("levels/number17/task1"), Not(IsEmpty()));
    for (int k = 1; k <= 17; ++k) {
        EXPECT_EQ(pad(k).Child("num").name, "num") << "pad " << k << " carries its number";
    }
    TapAtTheMiddle(17, hopTime, [&](int) {
        EXPECT_NEAR(frog().object().position().x, 0, 1e-3f) << "the row slid so that it landed in the middle";
    });
    EXPECT_THAT(Counted(), ElementsAreArray(Numbers(1, 17)));
    EXPECT_NEAR(pad(17).position().x, 0, 1e-3f) << "the last pad ends in the middle";

    sim.Run(4);
    EXPECT_EQ(frog().object().scale().x, 0) << "the frog is gone where the crown burst";
    EXPECT_EQ(Heard("prince_appear").size(), 1U);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_LT(pad(17).position().y, -5.4f) << "the far pads sank";
    EXPECT_LT(pad(10).position().y, -5.4f);
    EXPECT_GT(pad(9).position().y, -5.4f) << "those long out of sight stay";
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson17Screens, EdgeScreens(), ScreenWidth);

TEST_F(Lesson17, TheFirstPadsPopUpOneByOneAndTheRestAtOnceWithTwoSplashes) {
    sim.Run(1.3f);
    EXPECT_GT(pad(1).scale().x, 0);
    EXPECT_EQ(pad(2).scale().x, 0);
    sim.Run(0.25f);
    EXPECT_GT(pad(2).scale().x, 0);
    EXPECT_EQ(pad(3).scale().x, 0);
    sim.Run(0.6f);
    EXPECT_GT(pad(4).scale().x, 0);
    EXPECT_EQ(pad(5).scale().x, 0);
    sim.Run(0.2f);
    EXPECT_GT(pad(17).scale().x, 0) << "from the fifth on they come together";
    EXPECT_EQ(Heard("island_appear").size(), 2U);
}

TEST_F(Lesson17, TwoQuickTapsMakeOneHopCountedAsTheFrogComesDown) {
    sim.Run(untilReady);
    sim.Tap({0, 0});
    sim.Run(0.2f);
    sim.Tap({-2, 3});
    sim.Run(0.15f);
    EXPECT_THAT(Counted(), IsEmpty()) << "it is still in the air";
    sim.Run(0.15f);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    sim.Run(hopTime);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    EXPECT_NEAR(row().position().x, -pad(1).localPosition().x * row().scale().x, 1e-3f) << "one pad along";
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson17-<width>.png".
using Lesson17Frames = SheetTest<Lesson17>;

TEST_P(Lesson17Frames, Sheet) {
    FrameSheet sheet(sim, GetParam(), 5, 6, 4);
    for (int i = 0; i < 5; ++i) {
        sim.Run(untilReady / 5);
        sheet.Capture();
    }
    for (int hop = 1; hop <= 17; ++hop) {
        sim.Tap({0, 0});
        if (hop % 4 == 1 || hop == 17) {
            sim.Run(0.4f);
            sheet.Capture();
            sim.Run(hopTime - 0.4f);
        } else {
            sim.Run(hopTime);
        }
    }
    sheet.Fill(0.3f);
    sheet.Save(SheetName("lesson17"));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson17Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
