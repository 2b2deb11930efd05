/*
 * Plays the painting game, in which a pot of colour is in hand and a tap on the picture's part of
 * the same number paints it. A part's state is read from its alpha and the pot in hand from the
 * draw order of its swatch. The fixture starts the game itself, and the tests then wait for touch,
 * which stays off while the picture slides in. Hints come either from calling GameHintLogic()
 * directly or from letting ten seconds pass.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game6/FinalGame6.h"
#include "platform/files/Installation.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

/// The final game of 6 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame6Test : public AppTest {
protected:
    FinalGame6Test() : AppTest({.size = {1920, 1080}}) {
        Resources::Mount(Installation::LocalBundle());
        // The current game is set before the launch, so the scene starts with game 6 and its final
        // level already chosen.
        LevelManager::currentGame = {6, LevelManager::finalLevel};
        sim.engine().Launch(LevelManager::GetFinalGame(6));
        Template{"shell/buttons/InitializedPrefabs"}.Instantiate();
        // The tests can then use game() without a null check. EXPECT is needed here because a
        // fatal ASSERT cannot be used in a constructor.
        EXPECT_TRUE(sim.RunUntil([&] { return game() && game()->isLive(); }, 1));
    }

    FinalGame6* game() { return Scenes::Find<FinalGame6>(); }
    Object& part(int number) {
        // Part 3, for example, is at "layer_pic/outline3/3".
        return game()->object().Child("layer_pic/outline" + std::to_string(number) + "/" + std::to_string(number));
    }
    // A marked point within the part, used for taps and hints in place of the part's own position.
    Vec2 target(int number) { return part(number).Child("target").position(); }
    float paint(int number) { return part(number).Require<SpriteRenderer>().color.a; }
    Object& pot(int number) { return game()->object().Child("ColorPallete/" + std::to_string(number)); }
    // The pot in hand has its swatch drawn at order 50, the others at 30.
    int swatchOrder(int number) { return pot(number).Child(0).Require<SpriteRenderer>().order; }
    bool touchOn() { return Camera::Main()->object().Require<Raycaster>().enabled(); }

    std::vector<std::string> Counted() {
        std::vector<std::string> counted;
        for (const std::string& clip : Heard("English/numbers/")) {
            // Keeps what follows the last slash, so a clip ending in "numbers/5+" counts as "5+".
            counted.push_back(clip.substr(clip.rfind('/') + 1));
        }
        return counted;
    }

    static UIGameButtons& buttons() { return *InitializedPrefabs::Instance()->uiButtonsControllers; }
};

TEST_F(FinalGame6Test, FollowingTheHintsPaintsTheSixPartsInTurnAndTheGameEnds) {
    EXPECT_LT(part(6).position().x, -Screen::worldSize().x / 2) << "the picture waits off the screen";
    ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 6));
    EXPECT_THAT(Heard("levels/number6/task5"), Not(IsEmpty()));
    EXPECT_EQ(swatchOrder(1), 50);
    EXPECT_EQ(swatchOrder(2), 30);

    for (int number = 1; number <= 6; ++number) {
        // Clearing the last hint first makes sure that the one checked below is new, and the
        // direct call saves the ten seconds of waiting.
        game()->lastHint.reset();
        game()->GameHintLogic();
        ASSERT_TRUE(game()->lastHint) << number;
        EXPECT_THAT(game()->lastHint->points.front(), IsAt(target(number).x, target(number).y));
        sim.Tap(game()->lastHint->points.front());
        // Long enough for the paint to reach full alpha and the pot to shrink to nothing.
        sim.Run(0.6f);
        EXPECT_EQ(paint(number), 1) << number;
        EXPECT_TRUE(GameHelper::IsObjectInstalled(pot(number)));
        EXPECT_EQ(pot(number).scale().x, 0) << "the used pot has gone";
    }
    EXPECT_THAT(Counted(), ElementsAre("1+", "2+", "3+", "4+", "5+", "6+"));
    EXPECT_FALSE(touchOn()) << "off at once after the last part";
    // All parts are painted by now, and the hint logic still has to run through with none left to
    // point at.
    game()->lastHint.reset();
    game()->GameHintLogic();

    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 4));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_TRUE(buttons().isGameEndButtonsEnabled);
    EXPECT_LT(part(6).position().x, -Screen::worldSize().x / 2) << "the picture has slid away";
    sim.Run(10);
    EXPECT_EQ(Scenes::FindAll<FinalParticles>().size(), 1U) << "the game ends once";
}

TEST_F(FinalGame6Test, APotIsTakenByAPressAndAPartTakesOnlyTheColourOfItsNumber) {
    ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 6));
    // Pot 1 is in hand from the start, so part 4 must refuse the tap.
    sim.Tap(target(4));
    sim.Run(1);
    EXPECT_EQ(paint(4), 0) << "1 is in hand";
    EXPECT_THAT(Heard("wrong"), IsEmpty()) << "no wrong sound, only the hand's time again";

    sim.Tap(pot(5).position());
    sim.Step();
    EXPECT_EQ(swatchOrder(5), 50);
    EXPECT_EQ(swatchOrder(1), 30);
    EXPECT_THAT(Counted(), ElementsAre("5+"));
    // Just over ten seconds after the press. The hint follows the pot in hand, so it shows part 5
    // although part 1 is still unpainted.
    sim.Run(10.5f);
    ASSERT_TRUE(game()->lastHint);
    EXPECT_THAT(game()->lastHint->points.front(), IsAt(target(5).x, target(5).y)) << "the hand shows the part of 5";

    sim.Tap(target(5));
    sim.Run(1);
    EXPECT_EQ(paint(5), 1);
    // With 5 used, the choice goes back to 1 and not on to 6.
    EXPECT_EQ(swatchOrder(1), 50) << "the first pot not yet used, not the next one";

    // Counts sounds of every kind, so any answer at all to the next two taps would show.
    const std::size_t heard = Heard().size();
    sim.Tap(target(5));
    sim.Tap(pot(5).position());
    sim.Run(1);
    EXPECT_EQ(Heard().size(), heard) << "a painted part and a used pot answer nothing";
    EXPECT_EQ(swatchOrder(1), 50);
}

}  // namespace
}  // namespace tavo
