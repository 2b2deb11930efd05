#pragma once

#include "engine/scene/Template.h"
#include "shell/services/GameStateMachine.h"

namespace tavo::inline TavoPell::inline Structure {

/// The app's state machine, over the one locator of services.
class Game {
public:
    explicit Game(ICoroutineRunner& coroutineRunner) : stateMachine(AllServices::Container(), coroutineRunner) {}

    GameStateMachine stateMachine;
};

/// Hosts the routines of the services and tells them of the app's pauses and resumes. Its object is kept for the
/// whole run; when it goes, the services' routines and subscriptions go with it.
class GameBootstrapper : public Component, public ICoroutineRunner {
public:
    ~GameBootstrapper() override;

    /// The routine survives scene loads.
    RunningRoutine StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    static void StopRoutine(const RunningRoutine& routine) { routine.Stop(); }

    Event<>& onApplicationPause() override { return _onApplicationPause; }
    Event<>& onApplicationResume() override { return _onApplicationResume; }

protected:
    void OnCreated() override;
    void OnApplicationPause(bool paused) override;

private:
    std::unique_ptr<Game> _game;
    Event<> _onApplicationPause;
    Event<> _onApplicationResume;
};

/// A scene's start hook: it makes the bootstrapper from its template, unless one is there already.
class GameRunner : public Component {
public:
    Template _bootstrapperPrefab;

    void Describe(Fields& fields) override { fields("_bootstrapperPrefab", _bootstrapperPrefab); }

protected:
    void OnCreated() override;
};

}  // namespace tavo::inline TavoPell::inline Structure
