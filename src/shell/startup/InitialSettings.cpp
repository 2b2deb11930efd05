/*
 * Brings up the app from its intro scene. OnCreated adds the audio manager and picks the language;
 * OnFirstFrame then starts the intro, creates the shared objects and calls StartGame last.
 * StartIntro sets up the skeleton, its sounds and the callback for its end, which in this class
 * fades to sceneToLoad. Clips are looked up by name in audioFiles, and the reminder delays are
 * parsed from dotted texts.
 */
#include "shell/startup/InitialSettings.h"

#include <charconv>

#include "engine/loop/Prefetch.h"
#include "engine/ports/Platform.h"
#include "engine/scene/Scenes.h"
#include "parents/notifications/NotificationController.h"
#include "parents/rateus/RateUs.h"
#include "parents/shelf/ShelfData.h"
#include "shell/localization/Localization.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "shell/transition/SceneTransition.h"

namespace tavo::inline AppUtils {
namespace {

constexpr float fadeSeconds = 1;

// Takes the whole text or nothing: from_chars stops at the first character that does not belong to
// the number, so "3a" fails the end check. A minus sign is accepted, while a plus sign, a leading
// space, an empty text or a number too big for int gives none.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

}  // namespace

void InitialSettings::Describe(Fields& fields) {
    fields("audioFiles", audioFiles);
    fields("spineDataAsset", spineDataAsset);
    fields("sceneToLoad", sceneToLoad);
    fields("firstNotificationInterval", firstNotificationInterval);
    fields("repeatNotificationInterval", repeatNotificationInterval);
}

std::optional<InitialSettings::ReminderInterval> InitialSettings::ParseInterval(std::string_view text,
                                                                                std::string_view fieldName) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;; ++start) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        parts.push_back(text.substr(start, dot - start));
        if ((start = dot) == text.size()) {
            break;
        }
    }
    // A wrong number of parts is turned down without a log line, unlike a part that is no number.
    if (parts.size() != 4) {
        return std::nullopt;
    }
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto number = WholeNumber(parts[i]);
        if (!number) {
            Log::Debug("not correct entry {}", fieldName);
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return ReminderInterval{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Clip InitialSettings::PlayFromList(std::string_view fileName, const std::vector<Clip>& list) {
    // Empty entries in the list are skipped before their name is read. Among clips of the same
    // name the first one wins, and no match gives null.
    const auto found = std::ranges::find_if(list, [&](const Clip& clip) { return clip && clip->name == fileName; });
    return found == list.end() ? nullptr : *found;
}

void InitialSettings::SetFPS(int fps) { Platform::device().SetTargetFrameRate(fps); }

void InitialSettings::OnCreated() {
    // The controller must be there before anything below asks for it.
    object().Add<AudioManager>();

    const std::string deviceLanguage = Localization::DeviceLanguage();
    Log::Debug("{} {}", Platform::device().localeTag(), deviceLanguage);
    // SerboCroatian is set as Croatian, and with Unknown the language is left as it was.
    if (deviceLanguage == "SerboCroatian") {
        Localization::SetCurrentLanguage("Croatian");
    } else if (deviceLanguage != "Unknown") {
        Localization::SetCurrentLanguage(deviceLanguage);
    }
}

void InitialSettings::OnFirstFrame() {
    SetFPS(framesPerSecond);
    // StartIntro dereferences this pointer to play the music, so it is set before the animation
    // routine starts.
    audioController = &AudioManager::controller();
    StartRoutine(SetAnimation());
    if (!Scenes::Find(SceneTransition::objectName)) {
        SceneTransition::_instance();
    }
    if (!Scenes::Find(ShelfData::objectName)) {
        Object::Create(ShelfData::objectName).Add<ShelfData>();
    }
    CreateLocalNotification();
    if (!Scenes::Find(backgroundMusicControllerName)) {
        Object::Create(backgroundMusicControllerName).Add<BackgroundMusic>();
    }
    // Always a new one: the rate-us controller that came first keeps itself, and a later one ends with its scene.
    Object::Create(rateUsControllerName).Add<RateUs>();
    StartGame();
}

void InitialSettings::CreateLocalNotification() {
    // With a controller already there, the interval texts are not parsed and both timers of this
    // object stay empty.
    if (Scenes::Find(notificationControllerName)) {
        return;
    }
    NotificationController& notifications = Object::Create(notificationControllerName).Add<NotificationController>();
    firstNotificationTimer = ParseInterval(firstNotificationInterval, "firstNotificationInterval");
    repeatNotificationTimer = ParseInterval(repeatNotificationInterval, "repeatNotificationInterval");
    const auto timer = [](const ReminderInterval& interval) {
        return NotificationController::TimerStruct{interval.days, interval.hours, interval.minutes, interval.seconds};
    };
    if (firstNotificationTimer) {
        notifications.firstNotificationTimer = timer(*firstNotificationTimer);
    }
    if (repeatNotificationTimer) {
        notifications.repeatNotificationTimer = timer(*repeatNotificationTimer);
    }
}

Skeleton& InitialSettings::StartIntro(std::function<void()> onEnd) {
    Skeleton& intro = Object::Create("spine").Add<Skeleton>();
    intro.SetRig(spineDataAsset);
    intro.onEvent.Subscribe(*this, [this](const AnimationEvent& event) { OnUserDefinedEvent(event); });
    intro.SetAnimation(Skeleton::mainTrack, introAnimation, false);
    // Tavo breathes and blinks on while the bundle comes, or stays if it cannot.
    intro.AddAnimation(Skeleton::mainTrack, idleAnimation, true);
    // The idle animation is queued on the same track, so the name is checked to keep a completion
    // of it from calling `onEnd`.
    intro.onComplete.Subscribe(*this, [onEnd = std::move(onEnd)](const std::string& animation) {
        if (animation == introAnimation) {
            onEnd();
        }
    });
    SoundsPlayerCustom::PlaySound(*audioController, PlayFromList(musicClip, audioFiles), 1, false);
    return intro;
}

Routine InitialSettings::SetAnimation() {
    spine = StartIntro([this] { OnEndSpine(); });
    co_await NextFrame();
    PrefetchNextScene();
}

void InitialSettings::OnUserDefinedEvent(const AnimationEvent& event) const {
    if (event.name != "sound") {
        return;
    }
    const std::string_view text = event.text;
    // "star.wav" looks up "star"; without a dot, rfind gives npos and the whole text is the name.
    // An event with no matching clip plays nothing.
    if (const Clip clip = PlayFromList(text.substr(0, text.rfind('.')), audioFiles)) {
        SoundsPlayerCustom::PlaySound(*audioController, clip, 1, false);
    }
}

void InitialSettings::PrefetchNextScene() const { Prefetch({.scenes = {sceneToLoad}}); }

void InitialSettings::OnEndSpine() {
    PrefetchNextScene();
    // The fades take one second in all: half to cover the screen, and half to uncover it after the
    // load.
    StartRoutine(SceneTransition::_instance().LoadSceneAsyncWithTransition(sceneToLoad, fadeSeconds));
}

}  // namespace tavo::inline AppUtils
