/*
 * Checks the overlay's button pairs: how they turn in and out, and what presses on next, repeat,
 * speaker and the parents' page lead to. A test writes LevelManager::currentGame where an icon or
 * a press depends on it, calls an Enable method, then presses and steps the simulation so that the
 * scene change or the turn can happen. currentGame is static, so these tests set the number they
 * need themselves.
 */
#include "games/core/level/LevelManager.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/OverlayFixture.h"
#include "shell/transition/SceneTransition.h"

namespace tavo {
namespace {

class GameButtons : public Overlay {
protected:
    static Sprite NextIcon() { return buttons().nextButton->Child("face/icon").Require<Image>().sprite; }
    static Sprite NumberIcon(int number) { return FindSprite(fmt::format("sprites/numbers/{}", number)); }
};

TEST_F(GameButtons, AllPairsStartHiddenAndEachIsAtLeastAZeroPointOhEightOfTheScreenAcross) {
    for (const Ref<Object>& button : {buttons().parentsPageButton, buttons().settingsButton, buttons().backButton,
                                      buttons().speakerButton, buttons().repeatButton, buttons().nextButton}) {
        // A button turned away stands at -90 and one in use at 0, the two angles that the later
        // tests compare with.
        EXPECT_EQ(button->localRotation(), -90) << button->name;
        const Rect face = button->Child("face").Require<Image>().bounds();
        EXPECT_GE(face.size().y, 0.08f * Screen::worldSize().y) << button->name;
    }
    EXPECT_FALSE(buttons().isMenuButtonsEnabled || buttons().isGameButtonsEnabled || buttons().isGameEndButtonsEnabled);
}

TEST_F(GameButtons, TheNextButtonShowsTheNumberAfterTheCurrentOneAndOneAfterTwenty) {
    for (const auto& [number, next] : {std::pair{7, 8}, {19, 20}, {20, 1}}) {
        LevelManager::currentGame = {number, LevelManager::finalLevel};
        buttons().EnableEndGameButtons(true, false);
        EXPECT_EQ(NextIcon(), NumberIcon(next)) << number;
        // Switches the pair off so that the next round's call is a real change of state, not a
        // repeated request.
        buttons().EnableEndGameButtons(false, false);
    }
    LevelManager::currentGame = {20, LevelManager::finalLevel};
    // With true as the second argument the buttons turn over time, so half a second passes before
    // the press. With false, as in the repeat test, the press can follow at once.
    buttons().EnableEndGameButtons(true, true);
    sim.Run(0.5f);
    Press(buttons().nextButton);
    sim.Step();
    EXPECT_EQ(LevelManager::currentGame.number, 1);
    EXPECT_EQ(LevelManager::currentGame.level, LevelManager::lessonLevel);
    EXPECT_EQ(Scenes::activeName(), "PickNumbersGame");
    // Loading the next game also swaps the pairs: by now next has turned away and back has turned
    // in.
    sim.Run(0.5f);
    EXPECT_FALSE(buttons().isGameEndButtonsEnabled);
    EXPECT_EQ(buttons().nextButton->localRotation(), -90);
    EXPECT_EQ(buttons().backButton->localRotation(), 0);
}

TEST_F(GameButtons, RepeatStartsTheSameNumberAgainFromItsLesson) {
    LevelManager::currentGame = {7, LevelManager::finalLevel};
    buttons().EnableEndGameButtons(true, false);
    Press(buttons().repeatButton);
    sim.Step();
    EXPECT_EQ(LevelManager::currentGame.number, 7);
    EXPECT_EQ(Scenes::activeName(), "PickNumbersGame");
}

TEST_F(GameButtons, AskingForThePresentStateLeavesATurnAlone) {
    buttons().EnableGameButtons(true, true);
    sim.Run(0.2f);
    const float midway = buttons().backButton->localRotation();
    EXPECT_NE(midway, 0);
    buttons().EnableGameButtons(true, true);
    // Neither repeat may touch the running turn. A jump to the end would read 0 after the next
    // step, and a fresh start could still be short of 0 after the last 0.3 seconds.
    buttons().EnableGameButtons(true, false);
    sim.Step();
    EXPECT_NE(buttons().backButton->localRotation(), 0);
    sim.Run(0.3f);
    EXPECT_NEAR(buttons().backButton->localRotation(), 0, 1e-3f);
}

TEST_F(GameButtons, TheParentsPagePastTheGateFadesInWhileTheMenuPairTurnsAway) {
    buttons().EnableMenuButtons(true, false);
    PassGate(buttons().parentsPageButton);
    // The flag drops as soon as the gate is passed, before the scene has changed.
    EXPECT_FALSE(buttons().isMenuButtonsEnabled);
    sim.Run(1);
    EXPECT_EQ(Scenes::activeName(), "ParentalPage");
    EXPECT_EQ(SceneTransition::_instance().previouSceneName, "MainMenu");
}

TEST_F(GameButtons, TheSpeakerSaysTheTaskOfTheCurrentNumberAndLevel) {
    Object::Create("speaker").Add<SpeakerController>();
    SpeakerController::SetLanguage(SpeakerController::SpeakerLanguages::German);
    LevelManager::currentGame = {7, LevelManager::lessonLevel};
    buttons().EnableGameButtons(true, false);
    sim.Step();
    Press(buttons().speakerButton);
    EXPECT_THAT(Heard("voice/"), ElementsAre(SpeakerController::TaskPath(7, 1)));
}

TEST_F(GameButtons, ASecondOverlayRemovesItself) {
    const Ref<Object> second = Template{"shell/buttons/InitializedPrefabs"}.Instantiate();
    // The newcomer needs a frame to remove itself; after that the Ref to it tests false.
    sim.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Scenes::FindAll<UIGameButtons>().size(), 1);
}

}  // namespace
}  // namespace tavo
