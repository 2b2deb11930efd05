#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace tavo {

/// One button of the voice list: its language's flag, a mark while that is the voice, and a press that chooses it.
/// The settings popup makes one for each language and is told through the callback.
class LanguageButtonController : public Component {
public:
    static constexpr const char* chosenVoiceKey = "key-speaker";

    std::string language;
    std::function<void()> OnButtonPressedCallback;

    void Setup(std::string buttonLanguage, std::function<void()> onButtonPressedCallback);
    void OnButtonPressed();
    void SetSelected();
};

}  // namespace tavo
