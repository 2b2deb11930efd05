#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game12/FinalGame12.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// The final game of 12 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame12Test : public FinalGameTest<FinalGame12> {
protected:
    explicit FinalGame12Test(Vec2 screen = {1920, 1080}) : FinalGameTest(12, screen) {}

    /// The numbers fly off the clock at the start, and each is on the clock again once it is placed.
    Object& number(int n) {
        Object* loose = game()->object().Find("items/" + std::to_string(n));
        return loose ? *loose : game()->object().Child("c/clock/" + std::to_string(n));
    }
    Object& slot(int n) { return game()->object().Child("c/clock/slots/" + std::to_string(n)); }
};

TEST_F(FinalGame12Test, FollowingTheHintsBringsTheNumbersHomeFromOneToTwelveAndTheCuckooCalls) {
    WaitForTouch();
    EXPECT_THAT(Heard("levels/number12/task5"), Not(IsEmpty()));
    int placed = 0;
    while (const auto hint = AskForHint()) {
        sim.Drag(hint->points.front(), hint->points.back());
        sim.Run(0.8f);
        ++placed;
        ASSERT_LE(placed, 12);
        EXPECT_TRUE(GameHelper::IsObjectInstalled(number(placed)));
    }
    EXPECT_EQ(placed, 12);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"));
    ASSERT_TRUE(sim.RunUntil([] { return ended(); }, 15));
    EXPECT_EQ(Heard("compliments/").size(), 2U) << "after the twelfth number, and after the cuckoo";
    EXPECT_EQ(Heard("cuckoo").size(), 3U);
    EXPECT_NEAR(game()->object().Child("c/clock/center/hour").rotation(), 0, 0.01f);
}

TEST_F(FinalGame12Test, AWrongNumberNearTheLitPlaceShakesAndGoesHomeAndAPlacedOneStays) {
    WaitForTouch();
    Object& three = number(3);
    const Vec2 home = three.position();
    sim.Drag(home, slot(1).position() + Vec2{0.5f, 0});
    sim.Run(0.1f);
    EXPECT_EQ(Heard("common_sound_effect/wrong").size(), 1U);
    sim.Run(3);
    EXPECT_THAT(three.position(), IsAt(home.x, home.y));

    // The right one let go beside the place goes home without a word; brought close, it snaps in at once.
    Object& one = number(1);
    const Vec2 rest = one.position();
    sim.Drag(rest, slot(1).position() + Vec2{-2.5f, 0});
    sim.Run(3);
    EXPECT_THAT(one.position(), IsAt(rest.x, rest.y));
    EXPECT_EQ(Heard("common_sound_effect/wrong").size(), 1U);
    sim.Press(rest);
    sim.SlideTo(slot(1).position(), 0.4f);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(one)) << "while the finger is still down";
    sim.Release();
    sim.Run(1);
    const Vec2 placed = one.position();
    sim.Drag(placed, placed + Vec2{3, 0});
    sim.Run(1);
    EXPECT_THAT(one.position(), IsAt(placed.x, placed.y)) << "a placed number stays";
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the clock played by following the hand.
using FinalGame12Frames = SheetTest<FinalGame12Test>;

TEST_P(FinalGame12Frames, Sheet) {
    FrameSheet sheet(sim, GetParam(), 4, 5, 3);
    sheet.Run(3.5f, 5);
    WaitForTouch();
    while (const auto hint = AskForHint()) {
        const auto points = hint->points;
        sim.Press(points.front());
        sim.SlideTo((points.front() + points.back()) / 2, 0.2f);
        if (sheet.shots() % 2 == 1) {
            sheet.Capture();
        }
        sim.SlideTo(points.back(), 0.2f);
        sim.Release();
        sim.Run(0.8f);
        sheet.Capture();
    }
    sheet.Fill(0.8f);
    sheet.Save(SheetName("final12"));
}

INSTANTIATE_TEST_SUITE_P(Screens, FinalGame12Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
