#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavo {

enum class OperatingSystem { Desktop, Android, Ios };
enum class StoreKind { None, GooglePlay, Amazon };
enum class Reachability { None, CarrierNetwork, LocalNetwork };

/// A screen of the system that the app asks for, named as Android names it.
struct Intent {
    std::string action;
    std::string data;  ///< an address, such as "package:io.tavopell.numbers"
    std::vector<std::pair<std::string, std::string>> extras;
    std::vector<std::string> categories;
    int flags = 0;
};

/// A message of the system's own, with one or two buttons. Their callbacks come on the frame loop's thread.
struct Alert {
    std::string title;
    std::string message;
    std::string positive;
    std::string negative;  ///< none when empty
    std::function<void()> onPositive;
    std::function<void()> onNegative;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

/// A reminder that the system shows at its time, whether the app runs or not.
struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::int64_t fireTime = 0;  ///< Unix seconds
    std::optional<std::int64_t> repeatSeconds;
};

/// The machine around the app: where it keeps things, what it is, and what it can be asked to do.
class Device {
public:
    virtual ~Device() = default;

    /// The installed package of resources: a zip file or a folder.
    virtual std::filesystem::path packagePath() const = 0;
    /// Where downloads are kept. The app may empty it.
    virtual std::filesystem::path persistentDataFolder() const = 0;
    /// The key-value store's file, outside the persistent data folder.
    virtual std::filesystem::path settingsFile() const = 0;

    virtual OperatingSystem operatingSystem() const = 0;
    virtual StoreKind storeKind() const = 0;
    virtual Reachability reachability() const = 0;
    /// The user's preferred locale as a language tag: "de-DE", "pt-BR", "zh-Hans-CN"; empty when unknown.
    virtual std::string localeTag() const = 0;
    /// Android's API level, or 0 on any other system.
    virtual int apiLevel() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void Quit() = 0;

    // Other apps and the system's screens

    virtual bool IsInstalled(const std::string& application) const = 0;
    /// False when the app is not there to start.
    virtual bool LaunchApplication(const std::string& application) = 0;
    /// Throws when the system has nothing that shows it.
    virtual void StartIntent(const Intent& intent) = 0;
    virtual void ShowAlert(Alert alert) = 0;
    /// Asks the store to let the user rate the app; the store decides whether to show anything.
    virtual void RequestReview() = 0;

    // Reminders

    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    virtual void ScheduleNotification(const Notification& notification) = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    /// What the reminder carried by which the app was last opened, if it was.
    virtual std::optional<std::string> lastNotificationIntent() const = 0;
};

}  // namespace tavo
