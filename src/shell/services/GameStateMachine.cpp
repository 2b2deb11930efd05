/*
 * Builds the state machine's one state, whose constructor fills the service locator, so the
 * services exist before any state is entered.
 */
#include "shell/services/GameStateMachine.h"

#include "shell/services/alerts/AlertsService.h"
#include "shell/services/analytics/AnalyticsService.h"
#include "shell/services/audio/AudioService.h"

namespace tavo::inline TavoPell::inline Structure::inline StateMachine {

GameStateMachine::GameStateMachine(AllServices& services, ICoroutineRunner& coroutineRunner) {
    // Keyed by the type that GetState looks up; entering a type without an entry here throws,
    // after the active state has already exited.
    _states[typeid(BootstrapState)] = std::make_unique<BootstrapState>(services, coroutineRunner);
}

BootstrapState::BootstrapState(AllServices& services, ICoroutineRunner& coroutineRunner) {
    services.RegisterSingle<ICoroutineRunner>(coroutineRunner);
    services.RegisterSingle<IAssetProvider>(std::make_unique<AssetProvider>());
    services.RegisterSingle<IAlertsService>(std::make_unique<AlertsService>());
    // Takes the asset provider from the locator, so that must be registered earlier; the audio
    // service below depends on this factory in the same way.
    services.RegisterSingle<IGameFactory>(std::make_unique<GameFactory>(*services.Single<IAssetProvider>()));
    services.RegisterSingle<IAnalyticService>(std::make_unique<AnalyticsService>(*services.Single<ICoroutineRunner>()));
    services.RegisterSingle<IAudioService>(std::make_unique<AudioService>(*services.Single<IGameFactory>()));
}

}  // namespace tavo::inline TavoPell::inline Structure::inline StateMachine
