/*
 * Plays the final game of 14, where boards are painted in order and the pot shows which number is
 * next. The fixture reaches the painter, the boards and the pot by their paths in the scene, and
 * judges a board painted by the alpha of its white layer. Both tests wait out the introduction,
 * which paints six boards, before they tap. One then follows the hints to the end, and the other
 * taps a wrong board and the painter himself.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game14/FinalGame14.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// The final game of 14 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame14Test : public FinalGameTest<FinalGame14> {
protected:
    explicit FinalGame14Test(Vec2 screen = {1920, 1080}) : FinalGameTest(14, screen) {}

    Skeleton& painter() { return game()->object().Child("spine").Require<Skeleton>(); }
    Object& board(int number) { return game()->object().Child("bg/items/" + std::to_string(number)); }
    // Runs from 0 on an untouched board to 1 on a painted one.
    float white(int number) { return board(number).Child("white").Require<SpriteRenderer>().color.a; }
    const SpriteRenderer& onThePot() { return game()->object().Child("bucket/num").Require<SpriteRenderer>(); }
};

TEST_F(FinalGame14Test, TheBrushPaintsSixBoardsThenTheChildTapsSevenToFourteenAsThePotShowsThem) {
    sim.Run(1.5f);
    EXPECT_FALSE(touchOn()) << "no tap reaches the fence before the introduction lets it";
    WaitForTouch(15);
    sim.Run(0.5f);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6"));
    EXPECT_THAT(Heard("levels/number14/task5"), Not(IsEmpty()));
    // The pot has to use the very sprite of the board's own number, so comparing sprites tells
    // which number it asks for.
    EXPECT_EQ(onThePot().sprite, board(7).Child("num").Require<SpriteRenderer>().sprite);
    int tapped = 0;
    while (const auto hint = AskForHint()) {
        sim.Tap(hint->points.front());
        ++tapped;
        ASSERT_LE(tapped, 8);
        // The short run gives touch time to go off, so that the wait does not end on the touch
        // that let this tap in.
        sim.Run(0.2f);
        WaitForTouchOrEnd(10);
        sim.Run(0.5f);
        // After the eighth tap the sum would be 15, and there is no such board to compare with.
        if (tapped < 8) {
            EXPECT_EQ(onThePot().sprite, board(7 + tapped).Child("num").Require<SpriteRenderer>().sprite);
        }
    }
    EXPECT_EQ(tapped, 8);
    // The six boards of the introduction are checked together with the eight tapped ones.
    for (int number = 1; number <= 14; ++number) {
        EXPECT_FLOAT_EQ(white(number), 1) << number;
    }
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"));
    ASSERT_TRUE(sim.RunUntil([] { return ended(); }, 10));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
}

TEST_F(FinalGame14Test, AWrongBoardShakesTavosHeadAndATouchOnHimIsNoAnswer) {
    WaitForTouch(15);
    // The pot asks for 7 at this point, so 9 is a wrong answer.
    sim.Tap(board(9).position());
    sim.Step();
    EXPECT_EQ(painter().CurrentAnimation(), "wrong");
    EXPECT_THAT(Heard("common_sound_effect/wrong"), IsEmpty()) << "only Tavo tells it";
    sim.Run(2);
    // Two seconds leave time for any painting to show, and the white layer must still be fully
    // clear.
    EXPECT_EQ(white(9), 0);
    sim.Tap(painter().object().Require<Collider>().bounds().centre());
    sim.Step();
    EXPECT_EQ(painter().CurrentAnimation(), "touch");
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6"));
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the game played by following the hand.
using FinalGame14Frames = SheetTest<FinalGame14Test>;

TEST_P(FinalGame14Frames, Sheet) {
    FrameSheet sheet(sim, GetParam(), 4, 5, 3);
    sheet.Run(7.2f, 6);
    WaitForTouch(15);
    sheet.Capture();
    TapHintsOnto(sheet, 0.6f);
    sheet.Fill(0.6f);
    sheet.Save(SheetName("final14"));
}

INSTANTIATE_TEST_SUITE_P(Screens, FinalGame14Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
