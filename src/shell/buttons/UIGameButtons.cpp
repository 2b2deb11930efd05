/*
 * Swings pairs of buttons in and out and carries out their presses. A flag for each pair records
 * its state; the Enable methods compare against it and then let Turn() set or animate the angles,
 * where 0 is shown and 90 degrees either way is hidden. Settings and the parents' page first go
 * through the gate, while back, repeat and next switch their pairs and load a scene. The object
 * outlives scene changes, so the pairs must be switched explicitly along with a load.
 */
#include "shell/buttons/UIGameButtons.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "games/core/level/LevelManager.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/gate/ParentalGateMath.h"
#include "shell/transition/SceneTransition.h"

namespace tavo {
namespace {

constexpr float turnTime = 0.5f;
constexpr float away = 90;  // degrees
constexpr const char* keptMelody = "menu-melody";
/// The next number is shown as a picture alone, for children who cannot read yet.
constexpr const char* nextIcon = "face/icon";

}  // namespace

void UIGameButtons::Describe(Fields& fields) {
    fields("parentsPageButton", parentsPageButton);
    fields("settingsButton", settingsButton);
    fields("backButton", backButton);
    fields("speakerButton", speakerButton);
    fields("repeatButton", repeatButton);
    fields("nextButton", nextButton);
    fields("_levelSprite", _levelSprite);
}

void UIGameButtons::OnCreated() {
    const auto bind = [this](Object& button, void (UIGameButtons::*handler)()) {
        button.Require<Button>().onClick.Subscribe(*this, [this, handler] { (this->*handler)(); });
    };
    bind(*parentsPageButton, &UIGameButtons::OnForParentsButtonPressed);
    bind(*settingsButton, &UIGameButtons::OnSettingsButtonPressed);
    bind(*backButton, &UIGameButtons::OnBackButtonPressed);
    bind(*speakerButton, &UIGameButtons::OnSpeakerButtonPressed);
    bind(*repeatButton, &UIGameButtons::OnRepeatButtonPressed);
    bind(*nextButton, &UIGameButtons::OnNextButtonPressed);
}

void UIGameButtons::OnFirstFrame() {
    // The flags start as true, so these calls pass the early return and put the pairs at their
    // hidden angles at once.
    EnableMenuButtons(false, false);
    EnableGameButtons(false, false);
    EnableEndGameButtons(false, false);
}

UIGameButtons::Turns UIGameButtons::Hidden(Turns turning, bool withAnimation) {
    // Only the animated exit uses the angles passed in, such as {-90, 90}; without animation both
    // buttons go to -90.
    return withAnimation ? turning : Turns{-away, -away};
}

void UIGameButtons::Turn(Object& first, Object& second, std::optional<Turns> from, Turns to, bool withAnimation) {
    // An earlier swing is ended first, or it would keep turning the buttons towards its old
    // angles.
    first.KillTweens();
    second.KillTweens();
    if (!withAnimation) {
        first.SetLocalRotation(to.first);
        second.SetLocalRotation(to.second);
        return;
    }
    // Without a starting pair the swing goes on from the present angles, so a button caught half
    // way does not jump.
    if (from) {
        first.SetLocalRotation(from->first);
        second.SetLocalRotation(from->second);
    }
    first.RotateTo(to.first, turnTime).With(Ease::OutBack);
    second.RotateTo(to.second, turnTime).With(Ease::OutBack);
}

void UIGameButtons::EnableMenuButtons(bool enabled, bool withAnimation) {
    if (enabled == isMenuButtonsEnabled) {
        return;
    }
    // Set before the turn: the flag tells the wanted state, not whether the swing has ended.
    isMenuButtonsEnabled = enabled;
    if (enabled) {
        Turn(*parentsPageButton, *settingsButton, Turns{away, -away}, {0, 0}, withAnimation);
    } else {
        Turn(*parentsPageButton, *settingsButton, Turns{0, 0}, Hidden({-away, away}, withAnimation), withAnimation);
    }
}

void UIGameButtons::EnableGameButtons(bool enabled, bool withAnimation) {
    if (enabled == isGameButtonsEnabled) {
        return;
    }
    isGameButtonsEnabled = enabled;
    if (enabled) {
        Turn(*backButton, *speakerButton, Turns{away, -away}, {0, 0}, withAnimation);
    } else {
        Turn(*backButton, *speakerButton, std::nullopt, Hidden({-away, away}, withAnimation), withAnimation);
    }
}

void UIGameButtons::EnableEndGameButtons(bool enabled, bool withAnimation) {
    if (enabled == isGameEndButtonsEnabled) {
        return;
    }
    isGameEndButtonsEnabled = enabled;
    if (enabled) {
        // The icon is refreshed on each showing, as currentGame may have changed since the last.
        SetupNextButtonIcon();
        Turn(*repeatButton, *nextButton, Turns{-away, -away}, {0, 0}, withAnimation);
    } else {
        Turn(*repeatButton, *nextButton, std::nullopt, {-away, -away}, withAnimation);
    }
}

int UIGameButtons::NextNumber() {
    const int number = LevelManager::currentGame.number;
    // Goes round: gameNumber20 is followed by gameNumber1.
    return number < LevelManager::gameNumber20 ? number + 1 : LevelManager::gameNumber1;
}

void UIGameButtons::SetupNextButtonIcon() {
    const auto index = static_cast<std::size_t>(NextNumber() - 1);
    // Icons count from 0 and numbers from 1: after number 5 comes 6, whose icon is at index 5.
    // With no icon for the number, the old picture stays.
    if (index < _levelSprite.size()) {
        nextButton->Child(nextIcon).Require<Image>().sprite = _levelSprite[index];
    }
}

void UIGameButtons::PastTheGate(std::function<void()> onSuccess) {
    if (ParentalGateMath* gate = ParentalGateMath::instance()) {
        // onSuccess runs once the gate has swung shut after a right answer; giving up runs the
        // empty function.
        gate->ShowPopup(std::move(onSuccess), [] {}, true);
    } else {
        Log::Fault("no parental gate: start-up makes it before the menu");
    }
}

void UIGameButtons::OnForParentsButtonPressed() {
    PastTheGate([this] {
        EnableMenuButtons(false, true);
        StartRoutine(
            SceneTransition::_instance().LoadSceneAsyncWithTransition(LevelManager::GetParentalPageSceneName(), 1));
    });
}

void UIGameButtons::OnSettingsButtonPressed() {
    PastTheGate([] { InitializedPrefabs::Instance()->gameSettings->ShowSettings(); });
}

void UIGameButtons::OnBackButtonPressed() {
    if (Object* audio = Scenes::Find(AudioController::objectName)) {
        for (const Ref<AudioSource>& source : audio->GetAllInTree<AudioSource>()) {
            // Stops whatever plays under the audio object, which would otherwise sound on after
            // the scene change; the menu melody is spared.
            if (source->isPlaying() && source->clip && source->clip->name != keptMelody) {
                source->Stop();
            }
        }
    }
    EnableGameButtons(false, true);
    EnableEndGameButtons(false, true);
    Scenes::Load(LevelManager::GetMainMenuSceneName());
}

void UIGameButtons::OnSpeakerButtonPressed() {
    SpeakerController::PlayTask(LevelManager::currentGame.number, LevelManager::currentGame.level);
}

void UIGameButtons::OnRepeatButtonPressed() {
    EnableEndGameButtons(false, true);
    EnableGameButtons(true, true);
    Scenes::Load(LevelManager::GetPickNumberGame());
}

void UIGameButtons::OnNextButtonPressed() {
    // Moves on before the load, for example from number 3 to number 4 at the lesson level.
    LevelManager::currentGame = {NextNumber(), LevelManager::lessonLevel};
    EnableEndGameButtons(false, true);
    EnableGameButtons(true, true);
    Scenes::Load(LevelManager::GetPickNumberGame());
}

}  // namespace tavo
