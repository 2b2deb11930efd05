#pragma once

#include "engine/scene/Template.h"
#include "shell/buttons/SystemButtonBack.h"
#include "shell/buttons/UIGameButtons.h"
#include "shell/quit/QuitGamePopup.h"
#include "shell/settings/GameSettings.h"

namespace tavo {

/// The root of the overlay that every scene after start-up shares: it builds the in-game buttons, the back key's
/// handler and the settings popup from their templates, and is the one place where the app reaches them. The
/// first one made is kept for the run; a later one removes itself.
class InitializedPrefabs : public Component {
public:
    static InitializedPrefabs* Instance() { return _instance.get(); }

    /// A backdrop that stays hidden until the main menu shows it.
    Ref<Object> bg;

    Ref<UIGameButtons> uiButtonsControllers;
    Ref<SystemButtonBack> systemBack;
    Ref<QuitGamePopup> popUpQuit;
    Ref<GameSettings> gameSettings;

    Template _uiButtonsControllers;
    Template _systemBack;
    Template _gameSettings;
    /// Holds the quit dialog.
    Ref<Object> _popUpQuit;

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    static inline Ref<InitializedPrefabs> _instance;
};

}  // namespace tavo
