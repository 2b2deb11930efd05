#include "shell/backkey/EscapeButtonClickHandler.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace tavo::inline Tavopell::inline app_utils::inline BackButton {

void EscapeButtonClickHandler::OnCreated() {
    if (_instance) {
        object().Destroy();
        return;
    }
    _instance = this;
    object().KeepAcrossScenes();
}

void EscapeButtonClickHandler::OnFrame() {
    if (_instance.get() != this) {
        return;
    }
    _frameCounter += Time::delta();
    // An early press is dropped and does not restart the count.
    if (Input::backKeyWentDown() && Input::dispatchEnabled() && _frameCounter > FrameDelta) {
        OnBackButtonClicked.Raise();
        _frameCounter = 0;
    }
}

}  // namespace tavo::inline Tavopell::inline app_utils::inline BackButton
