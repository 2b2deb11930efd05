#pragma once

#include "shell/sound/AudioController.h"

namespace tavo::inline AppUtils::inline SoundManager::inline Audio {

/// The first of these to be created makes the app's one audio controller.
class AudioManager : public Component {
public:
    static inline std::unique_ptr<AudioController> audioController;

    /// The controller, made now if no manager has made it yet.
    static AudioController& controller() {
        if (!audioController) {
            audioController = std::make_unique<AudioController>();
        }
        return *audioController;
    }

protected:
    void OnCreated() override { controller(); }
};

}  // namespace tavo::inline AppUtils::inline SoundManager::inline Audio
