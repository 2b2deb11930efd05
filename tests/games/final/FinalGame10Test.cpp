/*
 * Plays the piano game of 10 from its first touch to its end, by hints, by a slide and by wrong
 * keys. The fixture reaches the keys through the scene tree and judges the game by its sounds, its
 * lights and which keys count as installed. A key that is entered sounds whether or not it is due,
 * but only the due one is counted aloud, and the tests keep those two apart. The last test checks
 * nothing and saves pictures.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game10/FinalGame10.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// The final game of 10 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame10Test : public FinalGameTest<FinalGame10> {
protected:
    explicit FinalGame10Test(Vec2 screen = {1920, 1080}) : FinalGameTest(10, screen) {}

    Object& key(int number) { return game()->object().Child("piano/keys/" + std::to_string(number)); }
    float lit(int number) { return key(number).Child("key").Require<SpriteRenderer>().color.a; }
    // How often a key has sounded. The name key1 is also the beginning of key10, so only clips
    // that end with the name are counted.
    std::size_t Played(int number) {
        const std::string name = "key" + std::to_string(number);
        return static_cast<std::size_t>(
            std::ranges::count_if(Heard(name), [&](const std::string& clip) { return clip.ends_with(name); }));
    }
};

TEST_F(FinalGame10Test, FollowingTheHintsPlaysTheKeysOneToTenThenThePianoPlaysThemAllAndSinks) {
    WaitForTouch(5);
    EXPECT_NEAR(game()->object().Child("piano").position().y, 0, 1e-3f);
    EXPECT_THAT(Heard("levels/number10/task5"), Not(IsEmpty()));
    int played = 0;
    // The loop ends when the game has no more hints to give. The limit of ten inside it stops a
    // hint that never goes away from looping forever.
    while (const auto hint = AskForHint()) {
        sim.Tap(hint->points.front());
        sim.Run(1);
        ++played;
        ASSERT_LE(played, 10);
        // Hints must lead through the keys in order, so the key just tapped is the one whose
        // number equals the count.
        EXPECT_TRUE(GameHelper::IsObjectInstalled(key(played)));
    }
    EXPECT_EQ(played, 10);
    EXPECT_THAT(Counted(), ElementsAre("1+", "2+", "3+", "4+", "5+", "6+", "7+", "8+", "9+", "10+"));
    // After the tenth key the piano plays by itself, which is why each key is expected twice
    // below.
    ASSERT_TRUE(sim.RunUntil([] { return ended(); }, 10));
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(Played(number), 2U) << number << " is played by the child and by the piano";
        EXPECT_EQ(lit(number), 0);
    }
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    // World coordinates have their origin at mid-screen, so half the height below zero is the
    // bottom edge.
    EXPECT_LT(game()->object().Child("piano").position().y, -Screen::worldSize().y / 2) << "the piano has sunk";
}

TEST_F(FinalGame10Test, ASlideSoundsEveryKeyItEntersAndAWrongKeyOnlySounds) {
    WaitForTouch(5);
    // From 1 across 2, 3 and 4 in one move: 1 counts at the press, the others are early and only sound.
    sim.Press(key(1).position());
    // At each key the light must have moved on: the key just entered is lit and the one just left
    // is dark.
    for (int number = 2; number <= 4; ++number) {
        sim.SlideTo(key(number).position(), 0.1f);
        EXPECT_EQ(lit(number), 1) << "only the key under the finger is lit";
        EXPECT_EQ(lit(number - 1), 0);
    }
    sim.Release();
    EXPECT_EQ(lit(4), 0) << "letting go puts every light out";
    sim.Run(1);
    // One sound each shows that a key sounds on being entered, not again while the finger rests on
    // it or lifts.
    for (int number = 1; number <= 4; ++number) {
        EXPECT_EQ(Played(number), 1U) << number;
    }
    EXPECT_TRUE(GameHelper::IsObjectInstalled(key(1)));
    EXPECT_FALSE(GameHelper::IsObjectInstalled(key(2)));

    // Five while two is due, and one again, which is solved: each sounds, and neither counts.
    sim.Tap(key(5).position());
    sim.Tap(key(1).position());
    sim.Run(1);
    EXPECT_EQ(Played(5), 1U);
    // One sound from the slide and one from this tap, though key 1 was already solved.
    EXPECT_EQ(Played(1), 2U);
    EXPECT_THAT(Counted(), ElementsAre("1+"));
    EXPECT_THAT(Heard("wrong"), IsEmpty()) << "a wrong key is no mistake, only a note";
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the piano played by following the hand.
using FinalGame10Frames = SheetTest<FinalGame10Test>;

TEST_P(FinalGame10Frames, Sheet) {
    FrameSheet sheet(sim, GetParam(), 4, 4, 3);
    sim.Run(0.5f);
    sheet.Capture();
    WaitForTouch(5);
    sheet.Capture();
    // Each key takes one second, 0.3 s held and 0.7 s released, and the odd ones are captured
    // while still pressed, which gives five pictures.
    for (int number = 1; number <= 10; ++number) {
        sim.Press(key(number).position());
        sim.Run(0.3f);
        if (number % 2 == 1) {
            sheet.Capture();
        }
        sim.Release();
        sim.Run(0.7f);
    }
    sheet.Fill(1);
    sheet.Save(SheetName("final10"));
}

INSTANTIATE_TEST_SUITE_P(Screens, FinalGame10Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
