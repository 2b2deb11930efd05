#pragma once

#include <vector>

#include "engine/ports/Device.h"
#include "platform/desktop/DesktopNotifications.h"

namespace tavo {

/// A Linux desktop, with the app's files in the user's XDG folders. It has no store and no other apps of ours; its
/// alerts are SDL's message boxes. The reminders it is given wait in a file beside the settings, and those that fall
/// due while the app runs become the desktop's notifications.
class DesktopDevice final : public Device {
public:
    /// `productName` signs the notifications.
    DesktopDevice(std::string identifier, std::string productName);

    std::filesystem::path packagePath() const override;
    std::filesystem::path persistentDataFolder() const override;
    std::filesystem::path settingsFile() const override;

    OperatingSystem operatingSystem() const override { return OperatingSystem::Desktop; }
    StoreKind storeKind() const override { return StoreKind::None; }
    /// A desktop cannot tell, and the content host may well be a local folder; a request finds out soon enough.
    Reachability reachability() const override { return Reachability::LocalNetwork; }
    /// From the locale of the environment: LC_ALL, LC_MESSAGES or LANG, such as "pt_BR.UTF-8".
    std::string localeTag() const override { return _localeTag; }
    int apiLevel() const override { return 0; }

    void OpenUrl(const std::string& url) override;
    void SetTargetFrameRate(int framesPerSecond) override { _frameRate = framesPerSecond; }
    void Quit() override { _quitRequested = true; }

    bool IsInstalled(const std::string& /*application*/) const override { return false; }
    bool LaunchApplication(const std::string& /*application*/) override { return false; }
    /// A desktop has none of these screens; the request is logged and nothing opens.
    void StartIntent(const Intent& intent) override;
    void ShowAlert(Alert alert) override;
    void RequestReview() override {}

    void RegisterNotificationChannel(const NotificationChannel& /*channel*/) override {}
    void ScheduleNotification(const Notification& notification) override;
    void CancelAllDisplayedNotifications() override { _notifications.CloseAll(); }
    void CancelAllScheduledNotifications() override;
    std::optional<std::string> lastNotificationIntent() const override { return std::nullopt; }

    /// The reminders that wait, oldest first, as the file holds them.
    std::vector<Notification> scheduledNotifications() const;
    /// Shows those that are due, once however many of their moments have passed, and moves each that repeats on to
    /// its next moment after `unixSeconds`.
    void ShowDueNotifications(std::int64_t unixSeconds);

    int frameRate() const { return _frameRate; }
    bool quitRequested() const { return _quitRequested; }

    /// "pt_BR.UTF-8" as "pt-BR"; "C" and "POSIX" as nothing.
    static std::string LanguageTag(std::string_view posixLocale);

private:
    std::filesystem::path remindersFile() const;
    void SaveNotifications(const std::vector<Notification>& notifications);

    std::string _identifier;
    std::string _localeTag;
    DesktopNotifications _notifications;
    /// When the first of the reminders in the file is due.
    std::optional<std::int64_t> _nextDue;
    int _frameRate = 60;
    bool _quitRequested = false;
};

}  // namespace tavo
