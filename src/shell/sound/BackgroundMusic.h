#pragma once

#include "shell/sound/AudioController.h"

namespace tavo::inline AppUtils::inline SoundManager::inline Audio {

/// Switches between the menu's melody, which is paused and resumed, and the games', which starts afresh. One of
/// these components must have had its first frame; the switches work on after it is gone.
class BackgroundMusic : public Component {
public:
    static constexpr const char* menuMelodyPath = "sounds/menu-melody";
    static constexpr const char* gameMelodyPath = "sounds/game-melody";

    static inline Ref<BackgroundMusic> _instance;
    /// With whether music is now enabled.
    static inline Event<bool> SoundEndableSwitched;

    static void PlayMainMenuBackgroundMusic(const std::string& path);
    static void PlayGameBackgroundMusic(const std::string& path);
    static void PlayGameBackgroundMusic(const Clip& clip);
    static void PauseAllBackgroundMusics();

    static void MuteBackgroundMusic(bool mute);
    static bool IsBackgroundMusicMuted();
    static void SetVolume(float value);
    static void SoundVolume(float value);

protected:
    void OnFirstFrame() override;
};

}  // namespace tavo::inline AppUtils::inline SoundManager::inline Audio
