#pragma once

#include "shell/startup/InitialSettings.h"

namespace tavo::inline AppUtils {

/// An intro that fetches nothing: when its animation has played, it fades straight into the next scene.
class IntroScene : public InitialSettings {
protected:
    void StartGame() override {}
};

}  // namespace tavo::inline AppUtils
