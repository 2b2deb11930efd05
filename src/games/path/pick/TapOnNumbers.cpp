/*
 * Runs two levels as a chain of routines: Introduction brings the number in and loads its lesson
 * scene over this one, OnGameCompleted leads to the unloading of that scene and to the figures
 * jumping in, and taps then go to OnNumberClicked until no copy is left and the tracing scene
 * loads. The level id set along the way decides what a click means. NumberSpineController moves
 * the figures and judges the taps.
 */
#include "games/path/pick/TapOnNumbers.h"

#include "engine/input/Collider.h"
#include "engine/loop/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/core/numbers/NumbersAnimationData.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/transition/SceneTransition.h"

namespace tavo {

void TapOnNumbers::StartGame() {
    if (Camera* camera = Camera::Main()) {
        mainCamera = &camera->object();
    }
    SetTouchEnaled(false);
    numberSpineController = &object().Require<NumberSpineController>();
    numberSpineController->StartGame();
    SetGameCompletion(*this, *this);
    StartRoutine(Introduction());
}

/// The number leaps in and is said, and then its lesson plays on top of this scene, with its own camera.
Routine TapOnNumbers::Introduction() {
    co_await StartRoutine(numberSpineController->JumpToCenter());
    co_await Wait(1);
    SpeakerController::PlayNumber(currentNumber(), false, false);
    co_await Wait(1);
    co_await StartRoutine(numberSpineController->JumpToLeftBottomCorner());
    numberSpineController->numberSpine->object().GetOrAdd<BoxCollider>().SetEnabled(true);
    // The tag comes off before the lesson scene arrives with its own camera, and
    // OnAcquaintanceGameEnded puts it back.
    if (mainCamera) {
        mainCamera->tag = std::string(Object::untagged);
    }
    SetCurrentLevelId(LevelManager::lessonLevel);
    // The waits above take seconds, and the main menu may have become the active scene meanwhile;
    // the lesson must not load on top of it.
    if (Scenes::activeName() != LevelManager::GetMainMenuSceneName()) {
        Scenes::LoadAdditive(LevelManager::GetAcquaintanceGame(currentNumber()));
    }
}

void TapOnNumbers::OnGameCompleted() { StartRoutine(OnAcquaintanceGameEnded()); }

Routine TapOnNumbers::OnAcquaintanceGameEnded() {
    Scenes::Unload(LevelManager::GetAcquaintanceGame(currentNumber()));
    if (mainCamera) {
        mainCamera->tag = std::string(Camera::mainTag);
    }
    // Require is enough here, because Introduction has already added the collider.
    numberSpineController->numberSpine->object().Require<BoxCollider>().SetEnabled(false);
    co_await StartRoutine(numberSpineController->JumpToGameScene());
    for (const Ref<Skeleton>& figure : numberSpineController->allNumberSpine) {
        figure->object().GetOrAdd<BoxCollider>().SetEnabled(true);
    }
    SetCurrentLevelId(LevelManager::tappingLevel);
    SpeakerController::PlayTask(currentNumber(), LevelManager::tappingLevel);
    StartHint();
    SetTouchEnaled(true);
}

void TapOnNumbers::OnPointerClick(const PointerEvent& event) {
    Log::Debug("currentGame.level: {}", currentLevelId());
    Log::Debug("current num: {}", currentNumber());
    // While the lesson's id is set, a click just says the number again. Later it must hit a figure
    // that is not yet installed, so a figure already dealt with is not judged twice.
    if (currentLevelId() == LevelManager::lessonLevel) {
        SpeakerController::PlayNumber(currentNumber(), false, false);
    } else if (event.hit && !GameHelper::IsObjectInstalled(*event.hit)) {
        StartRoutine(OnNumberClicked(event.hit));
    }
}

Routine TapOnNumbers::OnNumberClicked(Ref<Object> figure) {
    StopHint();
    // The tap is judged before AnyCopyLeft is asked, so that the answer takes this tap into
    // account.
    numberSpineController->CheckForCorrectness(*figure);
    if (numberSpineController->AnyCopyLeft()) {
        StartHint();
        co_return;
    }
    SetTouchEnaled(false);
    Skeleton& tapped = figure->Require<Skeleton>();
    LevelManager::SetLastTapNumberColor(tapped.color);
    StopHint();
    SpeakerController::PlayCompliment();
    Prefetch(
        {.scenes = {LevelManager::GetTracingGame()}, .sprites = {LevelManager::GetTracingOutline(currentNumber())}});
    // The tapped figure's flip and the jump of the figures play out before the scene changes; the
    // prefetch above uses the same time.
    co_await Wait(tapped.Duration("flip") + NumbersAnimationData::jumpAllAnimationTime());
    SceneTransition::_instance().LoadScene(LevelManager::GetTracingGame());
}

void TapOnNumbers::GameHintLogic() {
    const std::string name = std::to_string(currentNumber());
    // The first copy in list order that is still to be tapped gets the hint; with none left, no
    // hint is given.
    for (const Ref<Skeleton>& figure : numberSpineController->allNumberSpine) {
        if (figure && figure->object().name == name && !GameHelper::IsObjectInstalled(figure->object())) {
            HintTap(figure->object().position());
            return;
        }
    }
}

}  // namespace tavo
