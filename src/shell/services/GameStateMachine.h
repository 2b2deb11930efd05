#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "shell/services/core/AllServices.h"

namespace tavo::inline TavoPell::inline Structure::inline StateMachine {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

/// The app's states by type, one of them active. The app enters the bootstrap state, and stays there.
class GameStateMachine {
public:
    GameStateMachine(AllServices& services, ICoroutineRunner& coroutineRunner);

    template <class TState>
    void Enter() {
        ChangeState<TState>().Enter();
    }

    /// Exits the active state; throws when none of that type is registered.
    template <class TState>
    TState& ChangeState() {
        if (_activeState) {
            _activeState->Exit();
        }
        TState* state = GetState<TState>();
        if (!state) {
            throw std::logic_error("the state machine has no such state");
        }
        _activeState = state;
        return *state;
    }

    /// None when the state registered for that type is not a TState.
    template <class TState>
    TState* GetState() const {
        const auto found = _states.find(typeid(TState));
        return found == _states.end() ? nullptr : dynamic_cast<TState*>(found->second.get());
    }

private:
    std::map<std::type_index, std::unique_ptr<IExitableState>> _states;
    IExitableState* _activeState = nullptr;
};

/// Registers the services as it is made: the host of routines, the assets, the alerts, the factory, the
/// analytics and the audio pool, in that order, since each may need those before it.
class BootstrapState : public IState {
public:
    BootstrapState(AllServices& services, ICoroutineRunner& coroutineRunner);

    void Enter() override {}
    void Exit() override {}
};

}  // namespace tavo::inline TavoPell::inline Structure::inline StateMachine
