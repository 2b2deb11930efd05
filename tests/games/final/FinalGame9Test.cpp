/*
 * Plays the final game of 9 in a simulated run and checks what a player would see and hear. The
 * fixture looks objects up by name below the game object whenever it is asked, so it holds no
 * state of its own between steps. A test first waits until the camera's Raycaster is on, then
 * drags vegetables to the pot and reads back the installed flags, the counts shown, the soup's
 * colour and the clips played. Where a test reads right after a drag, with no time run in between,
 * that moment is itself part of the check.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game9/FinalGame9.h"
#include "platform/files/Installation.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "support/FinalGameTest.h"

namespace tavo {
namespace {

/// The final game of 9 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame9Test : public FinalGameTest<FinalGame9> {
protected:
    explicit FinalGame9Test(Vec2 screen = {1920, 1080}) : FinalGameTest(9, screen) {}

    Object& stove() { return game()->object().Child("stove"); }
    Object& front() { return stove().Child("pan/front"); }
    Object& vegetable(int n) { return game()->object().Child("items/" + std::to_string(n)); }
    Skeleton& tavo() { return game()->object().Child("spine").Require<Skeleton>(); }
    Color soup() { return stove().Child("pan/soup").Require<SpriteRenderer>().color; }
    /// The counts that the pot shows now.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (int n = 1; n <= 9; ++n) {
            // An alpha above zero is enough, so a count that is still fading is listed as well.
            // That makes the list strict: two counts over each other show up as two entries.
            if (stove().Child("pan/numbers/count" + std::to_string(n)).Require<SpriteRenderer>().color.a > 0) {
                shown.push_back(n);
            }
        }
        return shown;
    }
    bool touchOn() { return Camera::Main()->object().Require<Raycaster>().enabled(); }
    float H() { return Screen::worldSize().y; }
    void WaitForPlay() {
        // A failed ASSERT returns from this helper only, and the calling test goes on after it.
        ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 8));
    }

    /// Drags where the hand shows, and gives whether it showed anything.
    bool FollowHint() {
        // The old hint is cleared first; otherwise one left from an earlier call would pass for a
        // new one and the loops over hints would not end.
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            return false;
        }
        sim.Drag(game()->lastHint->points.front(), game()->lastHint->points.back());
        sim.Run(1.5f);
        return true;
    }
    double HeardAt(std::string_view part) {
        // The first clip whose id contains the part decides, and -1 means none did. A difference
        // of two such times therefore means something only once both clips are known to have
        // played.
        for (const auto& playing : sim.speaker.history) {
            if (playing->id.find(part) != std::string::npos) {
                return playing->startTime;
            }
        }
        return -1;
    }

    static UIGameButtons& buttons() { return *InitializedPrefabs::Instance()->uiButtonsControllers; }
};

TEST_F(FinalGame9Test, FollowingTheHintsCooksTheSoupOfNineAndTavoCarriesItOff) {
    sim.Step();
    // The screen is taken as centred on the origin, so minus half its height is the bottom edge.
    EXPECT_LT(stove().position().y, -H() / 2) << "the stove waits below the screen";
    EXPECT_LT(tavo().object().position().x, -Screen::worldSize().x / 2) << "Tavo waits beyond the left edge";
    // While they pop out, the vegetables cannot be taken: touch is off and they have nothing to touch.
    ASSERT_TRUE(sim.RunUntil([&] { return vegetable(9).scale().x > 0; }, 4));
    EXPECT_FALSE(touchOn());
    EXPECT_EQ(vegetable(1).Get<Collider>(), nullptr);
    WaitForPlay();
    EXPECT_NE(vegetable(1).Get<Collider>(), nullptr);
    EXPECT_THAT(Heard("levels/number9/task5"), Not(IsEmpty()));
    EXPECT_EQ(soup(), Color(1, 1, 1, 1)) << "water, before any vegetable";

    int put = 0;
    while (FollowHint()) {
        ++put;
        // The loop ends when the hints do; this bound stops it if they never run out.
        ASSERT_LE(put, 9);
        EXPECT_TRUE(GameHelper::IsObjectInstalled(vegetable(put)));
        EXPECT_THAT(Shown(), ElementsAre(put));
        // Colours are indexed from zero: vegetable 4 turns the soup into colors[3].
        EXPECT_EQ(soup(), game()->colors[static_cast<std::size_t>(put - 1)]) << "the colour of vegetable " << put;
    }
    EXPECT_EQ(put, 9);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
    EXPECT_FALSE(touchOn()) << "from the ninth on";
    ASSERT_TRUE(sim.RunUntil([&] { return !Heard("compliments/").empty(); }, 2));
    // Both times are starts, not ends: if "9" begins at 20 s, the praise must begin between 19.98
    // + 0.3 and 20.02 + 0.3.
    EXPECT_NEAR(HeardAt("compliments/") - HeardAt("English/numbers/9"), 0.3, 0.02);

    // The waits follow the order of the ending, and each goes on from the moment at which the one
    // before it stopped. Swapped, a later wait could run past a state that lasts only briefly.
    ASSERT_TRUE(sim.RunUntil([&] { return tavo().CurrentAnimation(2) == "carry_cycle2"; }, 15));
    EXPECT_THAT(Heard("pour_soup"), Not(IsEmpty()));
    EXPECT_THAT(Heard("step1"), Not(IsEmpty())) << "his feet sound as he walks";
    ASSERT_TRUE(sim.RunUntil([&] { return tavo().CurrentAnimation(2) == "carry_cycle"; }, 2));
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 15));
    EXPECT_LT(stove().position().y + 2, -H() / 2) << "the stove has sunk";
    EXPECT_LT(tavo().object().position().y + 5, -H() / 2) << "Tavo has gone with his soup";
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_TRUE(buttons().isGameEndButtonsEnabled);
    EXPECT_FALSE(game()->enabled());
    // Ten further seconds give a second ending time to show itself.
    sim.Run(10);
    EXPECT_EQ(Scenes::FindAll<FinalParticles>().size(), 1U) << "the game ends once";
}

TEST_F(FinalGame9Test, TwoVegetablesThatLandOutOfOrderLeaveOneCountOnThePot) {
    WaitForPlay();
    // The broccoli, taken low beside the pot, flies up over it from far; the aubergine, taken from above, is over
    // the pot at once.
    const Vec2 pot = front().position();
    // Offsets are shares of the screen height, so they keep their meaning at other sizes: with a
    // world 10 units high this one is 1.4 to the left and 0.5 down.
    sim.Drag(vegetable(4).position(), pot + Vec2{-0.14f * H(), -0.05f * H()}, 0.2f);
    sim.Drag(vegetable(5).position(), pot + Vec2{0, 0.14f * H()}, 0.2f);
    // Both are marked as installed before time is run for them to land, so the flag tells that a
    // vegetable is taken, not that it has arrived.
    ASSERT_TRUE(GameHelper::IsObjectInstalled(vegetable(5)));
    ASSERT_TRUE(GameHelper::IsObjectInstalled(vegetable(4)));
    sim.Run(2);
    EXPECT_THAT(Counted(), ElementsAre("2", "1")) << "each count is fixed when its vegetable is taken";
    EXPECT_THAT(Shown(), ElementsAre(2)) << "the highest so far, and nothing on top of it";
    // Vegetable 4 was taken first and holds count 1, but lands after vegetable 5 with count 2. The
    // pot keeps the 2, while the colour follows the landing and is that of vegetable 4.
    EXPECT_EQ(soup(), game()->colors[3]) << "the last one to land";

    sim.Drag(vegetable(1).position(), pot);
    sim.Run(2);
    // Vegetable 1 gets count 3: counts go by the order of taking, not by the vegetable's own
    // number.
    EXPECT_THAT(Shown(), ElementsAre(3));
}

TEST_F(FinalGame9Test, AVegetableLetGoAwayFromThePotGoesHomeAndNothingElseIsTaken) {
    WaitForPlay();
    const Vec2 rest = vegetable(3).position();
    // This point is about 0.177 of the height from the pot's front, farther than the 0.149 at
    // which the broccoli of the test before is taken.
    const Vec2 near = front().position() + Vec2{-0.17f * H(), 0.05f * H()};
    // Let go while it still swells from the pick-up.
    sim.Drag(rest, near, 0.05f);
    EXPECT_FALSE(GameHelper::IsObjectInstalled(vegetable(3))) << "a release is never a drop into the pot";
    EXPECT_EQ(vegetable(3).Require<SpriteRenderer>().order, 15);
    sim.Run(0.12f);
    EXPECT_FLOAT_EQ(vegetable(3).scale().x, 1) << "it is back to its size at once, long before it is home";
    // The way home may last two seconds per screen height, so half a height gives one second; the
    // 0.05 is slack.
    sim.Run(2 * Distance(near, rest) / H() + 0.05f);
    EXPECT_THAT(vegetable(3).position(), IsAt(rest.x, rest.y));
    EXPECT_THAT(Heard("wrong"), IsEmpty());
    EXPECT_THAT(Counted(), IsEmpty());

    sim.Drag(vegetable(3).position(), front().position());
    sim.Run(2);
    // The number of all clips is kept, not just of the counts, so even a pick-up sound from the
    // two drags that follow would be noticed.
    const std::size_t heard = Heard().size();
    sim.Drag(vegetable(3).position(), front().position());
    sim.Drag(tavo().object().position() + Vec2{0, 2}, front().position());
    sim.Run(2);
    EXPECT_THAT(Counted(), ElementsAre("1")) << "a vegetable in the pot is not taken twice";
    EXPECT_EQ(Heard().size(), heard);
}

}  // namespace
}  // namespace tavo
