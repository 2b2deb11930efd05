/*
 * Sets up a voice button and carries out its choice. `Setup` must come first, because it stores
 * the language that a press saves and that `SetSelected` compares with the current voice.
 */
#include "games/core/voice/LanguageButtonController.h"

#include "engine/scene/Object.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {

void LanguageButtonController::Setup(std::string buttonLanguage, std::function<void()> onButtonPressedCallback) {
    language = std::move(buttonLanguage);
    OnButtonPressedCallback = std::move(onButtonPressedCallback);
    const std::string iconPath = "ui/localization/" + language + "/" + language;
    Sprite icon = FindSprite(iconPath);
    if (!icon) {
        // A missing icon is only logged; the button still works, with an empty sprite.
        Log::Debug("{}", iconPath);
    }
    object().Child("Image").Require<Image>().sprite = std::move(icon);
    // `OnButtonPressed` reads the voice's name back from here.
    object().name = language;
}

void LanguageButtonController::OnButtonPressed() {
    KeyValueStore::SetString(chosenVoiceKey, language);
    // The voice changes before the callback runs, so the callback already finds the new one.
    SpeakerController::SetLanguage(object().name);
    if (OnButtonPressedCallback) {
        OnButtonPressedCallback();
    }
}

void LanguageButtonController::SetSelected() {
    const bool chosen = language == SpeakerController::GetLocaleString();
    object().Child("bg").Require<Image>().color = Color::White().WithAlpha(chosen ? 1 : 0);
}

}  // namespace tavo
