#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/Object.h"
#include "parents/notifications/NotificationLocalizedTexts.h"

namespace tavo::inline AppUtils {

/// Keeps two reminders waiting while the app is in the background: a first one, and a later one that then comes
/// back every week, in the interface's language where it has texts and in English otherwise. Coming back to the
/// foreground takes them away. The start-up makes it on an object kept for the whole run, and sets its delays.
class NotificationController : public Component {
public:
    struct TimerStruct {
        int days = 0;
        int hours = 0;
        int minutus = 0;
        int seconds = 0;

        std::int64_t TotalSeconds() const;
    };

    static constexpr const char* channelId = "channel_id";

    TimerStruct firstNotificationTimer{.days = 3};
    TimerStruct repeatNotificationTimer{.days = 4};

    NotificationController();

    void RegisterForNotif();
    void ScheduleNotification(TimerStruct timer, const std::string& message, bool canRepeat);
    /// The text of that key in the language of that name, whatever its case or punctuation; an empty name is the
    /// interface's language. A language without the text has the English one.
    std::string GetLocalizedText(std::string_view nameOfText, std::string_view language) const;

protected:
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    /// Takes away the reminders that are showing, then those still to come.
    static void CancelAll();

    /// By a key that all the names of a language share.
    std::map<std::string, const NotificationLocalizedTexts::Table*, std::less<>> textsByLanguage;
};

}  // namespace tavo::inline AppUtils
