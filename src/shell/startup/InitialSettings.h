#pragma once

#include <optional>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "shell/sound/AudioController.h"

namespace tavo::inline AppUtils {

/// The component of the intro scene that starts the app: it sets what holds for the whole run, makes the audio
/// controller and the objects that the rest of the app finds by name, and plays the intro with its music and sounds.
/// What follows the intro is up to the subclass.
class InitialSettings : public Component {
public:
    static constexpr const char* notificationControllerName = "[Notification Controller]";
    static constexpr const char* backgroundMusicControllerName = "[Background Music Controller]";
    static constexpr const char* rateUsControllerName = "[Rate Us Controller]";
    static constexpr const char* introAnimation = "intro";
    static constexpr const char* idleAnimation = "idle";
    static constexpr const char* musicClip = "bg";
    static constexpr int framesPerSecond = 60;

    /// A reminder's delay as an interval text gives it: "3.0.0.0" is three days.
    struct ReminderInterval {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;

        bool operator==(const ReminderInterval&) const = default;
    };

    /// "bg" is the music; the intro's "sound" events name the others.
    std::vector<Clip> audioFiles;
    Rig spineDataAsset;
    Ref<Skeleton> spine;
    AudioController* audioController = nullptr;
    std::string sceneToLoad = "MainMenu";
    /// Days, hours, minutes and seconds, such as "3.0.0.0".
    std::string firstNotificationInterval = "3.0.0.0";
    std::string repeatNotificationInterval = "4.0.0.0";
    /// What the interval texts gave when the reminders were set up; none where the reminders keep their defaults.
    std::optional<ReminderInterval> firstNotificationTimer;
    std::optional<ReminderInterval> repeatNotificationTimer;

    /// None unless the text has exactly four parts; one that is not a whole number is logged against `fieldName`.
    static std::optional<ReminderInterval> ParseInterval(std::string_view text, std::string_view fieldName);
    static Clip PlayFromList(std::string_view fileName, const std::vector<Clip>& list);
    static void SetFPS(int fps);

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

    virtual void CreateLocalNotification();
    virtual void StartGame() = 0;
    /// Starts the intro animation and its music, and a frame later readies the next scene while it plays.
    virtual Routine SetAnimation();
    /// Readies the pictures of the scene that the intro leads to.
    void PrefetchNextScene() const;

    /// The intro animation on a new object at the world origin, playing once and then idling, with its sound events
    /// heard and `onEnd` called when it completes.
    Skeleton& StartIntro(std::function<void()> onEnd);
    void OnUserDefinedEvent(const AnimationEvent& event) const;

private:
    void OnEndSpine();
};

}  // namespace tavo::inline AppUtils
