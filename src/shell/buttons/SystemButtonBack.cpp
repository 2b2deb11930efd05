/*
 * Turns a back key press into one action, chosen by the active scene and then by what is open over
 * the menu. Leaving a game is passed on to the on-screen back button's handler, so both ways out
 * do the same.
 */
#include "shell/buttons/SystemButtonBack.h"

#include "engine/scene/Scenes.h"
#include "games/core/level/LevelManager.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/gate/ParentalGateMath.h"

namespace tavo {
namespace {

constexpr const char* introScene = "IntroScene";

}  // namespace

void SystemButtonBack::OnFirstFrame() {
    EscapeButtonClickHandler::Subscribe(*this, [this] { Escape(); });
}

void SystemButtonBack::Escape() {
    const std::string& scene = Scenes::activeName();
    const ParentalGateMath* gate = ParentalGateMath::instance();
    // A gate that does not exist counts as closed.
    if (scene == introScene || scene == LevelManager::GetParentalPageSceneName() || (gate && gate->isPopupShown)) {
        return;
    }
    if (scene != LevelManager::GetMainMenuSceneName()) {
        StartRoutine(BackToMenu());
        return;
    }
    InitializedPrefabs& overlay = *InitializedPrefabs::Instance();
    GameSettings& settings = *overlay.gameSettings;
    // One press goes back one level: the main settings close, the language page returns to the
    // main settings, and the quit dialog comes up only when both are closed.
    if (settings.settingOpen) {
        settings.EnableDarkLayer(false, true);
        settings.HideMainSettings(true);
    } else if (settings.settingLanguageOpen) {
        settings.HideLanguageSettings(true);
        settings.ShowMainSettings(true);
    } else if (!overlay.popUpQuit->IsPopupShowed()) {
        overlay.popUpQuit->ShowPopup();
    }
}

Routine SystemButtonBack::BackToMenu() {
    co_await Wait(gameDelay);
    InitializedPrefabs::Instance()->uiButtonsControllers->OnBackButtonPressed();
}

}  // namespace tavo
