/*
 * Starts the app: the scene's hook makes a bootstrapper when none is found, and that one builds
 * the state machine and passes the app's pauses and resumes on as events.
 */
#include "shell/services/GameBootstrapper.h"

#include "engine/scene/Scenes.h"

namespace tavo::inline TavoPell::inline Structure {

GameBootstrapper::~GameBootstrapper() { AllServices::Container().Unregister<ICoroutineRunner>(*this); }

void GameBootstrapper::OnCreated() {
    _game = std::make_unique<Game>(*this);
    // The services were already registered while Game was made; entering this state does nothing
    // more.
    _game->stateMachine.Enter<BootstrapState>();
    object().KeepAcrossScenes();
}

void GameBootstrapper::OnApplicationPause(bool paused) {
    (paused ? _onApplicationPause : _onApplicationResume).Raise();
}

void GameRunner::OnCreated() {
    if (!Scenes::Find<GameBootstrapper>()) {
        _bootstrapperPrefab.Instantiate();
    }
}

}  // namespace tavo::inline TavoPell::inline Structure
