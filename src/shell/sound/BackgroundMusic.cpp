/*
 * Keeps the ids and clips of two melodies in file-wide variables and switches between them through
 * the app's audio controller. `OnFirstFrame` fetches the controller; until then, operations that
 * need it throw. Going to the game pauses the menu's melody under its id, while going to the menu
 * stops the game's, whose id is then no longer known to the controller.
 */
#include "shell/sound/BackgroundMusic.h"

#include "shell/sound/AudioManager.h"

namespace tavo::inline AppUtils::inline SoundManager::inline Audio {
namespace {

/// The controller ignores it like any id that it does not know.
constexpr int neverStarted = -1111;

// Both point to the same controller, seen through two interfaces. They belong to no component, so
// they outlast the one that set them.
IMusicPlayer* iMusicPlayer = nullptr;
IAudioController* iAudioController = nullptr;
int menuBgMusicID = neverStarted;
int gameBgMusicID = neverStarted;
Clip menuMelody;
Clip gameMelody;

template <class Interface>
Interface& Taken(Interface* controller) {
    // Turns a call made too early into a clear exception instead of a null dereference.
    if (!controller) {
        throw std::logic_error("the background music has not had its first frame");
    }
    return *controller;
}

}  // namespace

void BackgroundMusic::OnFirstFrame() {
    iMusicPlayer = &AudioManager::controller();
    iAudioController = &AudioManager::controller();
    // The first component stays the instance while it is there; later ones only set the same
    // pointers again.
    if (!_instance) {
        _instance = this;
    }
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(const std::string& path) {
    // A path that gives no clip leaves the earlier melody in place; with no earlier one the call
    // returns without touching what is playing.
    if (Clip clip = LoadClip(path)) {
        menuMelody = std::move(clip);
    }
    if (!menuMelody) {
        return;
    }
    IMusicPlayer& player = Taken(iMusicPlayer);
    player.StopPlayingMusicClip(gameBgMusicID);
    // The menu's melody is started once; later calls resume it from where it was paused.
    if (menuBgMusicID == neverStarted) {
        menuBgMusicID = player.PlayMusicClip(menuMelody, 1);
    } else {
        player.ResumeClipIfInPause(menuBgMusicID);
    }
}

void BackgroundMusic::PlayGameBackgroundMusic(const std::string& path) { PlayGameBackgroundMusic(LoadClip(path)); }

void BackgroundMusic::PlayGameBackgroundMusic(const Clip& clip) {
    if (clip) {
        gameMelody = clip;
    }
    if (!gameMelody) {
        return;
    }
    IMusicPlayer& player = Taken(iMusicPlayer);
    player.PausePlayingClip(menuBgMusicID);
    // A game melody that is still sounding is not restarted. After a return to the menu its id is
    // unknown, so this check fails and a new play begins.
    if (!player.IsMusicClipCodePlaying(gameBgMusicID)) {
        gameBgMusicID = player.PlayMusicClip(gameMelody, 1);
    }
}

void BackgroundMusic::PauseAllBackgroundMusics() {
    Taken(iMusicPlayer).PausePlayingClip(menuBgMusicID);
    Taken(iMusicPlayer).PausePlayingClip(gameBgMusicID);
}

void BackgroundMusic::MuteBackgroundMusic(bool mute) {
    Taken(iAudioController).SetMusicEnabled(!mute);
    // The event carries the state read back, and is raised even when the switch did not change.
    SoundEndableSwitched.Raise(iAudioController->IsMusicEnabled());
}

// Answers false before the first frame instead of throwing, unlike the setters.
bool BackgroundMusic::IsBackgroundMusicMuted() { return iAudioController && !iAudioController->IsMusicEnabled(); }

void BackgroundMusic::SetVolume(float value) { Taken(iAudioController).SetMusicVolume(value); }

void BackgroundMusic::SoundVolume(float value) { Taken(iAudioController).SetSoundVolume(value); }

}  // namespace tavo::inline AppUtils::inline SoundManager::inline Audio
