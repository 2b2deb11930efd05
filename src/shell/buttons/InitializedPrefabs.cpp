/*
 * The first copy to be created claims the shared instance, survives scene changes and builds its
 * children; a later one destroys itself before it builds anything.
 */
#include "shell/buttons/InitializedPrefabs.h"

namespace tavo {

void InitializedPrefabs::Describe(Fields& fields) {
    fields("bg", bg);
    fields("_uiButtonsControllers", _uiButtonsControllers);
    fields("_systemBack", _systemBack);
    fields("_gameSettings", _gameSettings);
    fields("_popUpQuit", _popUpQuit);
}

void InitializedPrefabs::OnCreated() {
    if (_instance) {
        object().Destroy();
        return;
    }
    _instance = this;
    object().KeepAcrossScenes();
    bg->SetActive(false);
    uiButtonsControllers = _uiButtonsControllers.Instantiate(&object()).Require<UIGameButtons>();
    systemBack = _systemBack.Instantiate(&object()).Require<SystemButtonBack>();
    // The quit dialog is looked up in an object that already exists, while the other three are
    // instantiated here.
    popUpQuit = _popUpQuit->GetInTree<QuitGamePopup>();
    gameSettings = _gameSettings.Instantiate(&object()).GetInTree<GameSettings>();
}

}  // namespace tavo
