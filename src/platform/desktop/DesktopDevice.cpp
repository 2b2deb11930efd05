/*
 * Provides the device services on a desktop: folders by the XDG variables, the language from the
 * locale, alerts and links through SDL, and reminders kept in a JSON file. Each change to the
 * reminders goes through SaveNotifications, which rewrites the whole file and sets _nextDue to the
 * earliest time. ShowDueNotifications compares that time first, so frequent calls do not read the
 * file while nothing is due. Reminders appear only when it is called.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/files/Installation.h"

namespace tavo {
namespace {

// A relative value in the variable is ignored, as the XDG rules ask, and the folder under HOME is
// used. Without HOME the path starts at the working directory.
std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/') {
        return folder;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / underHome;
}

std::optional<std::int64_t> NextDue(const std::vector<Notification>& notifications) {
    const auto first = std::ranges::min_element(notifications, {}, &Notification::fireTime);
    return first != notifications.end() ? std::optional(first->fireTime) : std::nullopt;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string identifier, std::string productName)
    : _identifier(std::move(identifier)), _notifications(std::move(productName)) {
    // In the POSIX order of precedence; the first variable that is not empty decides. LC_ALL=C
    // therefore gives an empty tag even when LANG names a language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) {
            _localeTag = LanguageTag(locale);
            break;
        }
    }
    // Reads the reminders of earlier runs. Their path contains _identifier, which the initializer
    // list has set by now.
    _nextDue = NextDue(scheduledNotifications());
}

std::string DesktopDevice::LanguageTag(std::string_view posixLocale) {
    // Cuts off encoding and modifier: "de_DE.UTF-8" becomes "de_DE" and then "de-DE", and
    // "C.UTF-8" becomes "C", which counts as no language.
    std::string tag(posixLocale.substr(0, posixLocale.find_first_of(".@")));
    if (tag == "C" || tag == "POSIX") {
        return {};
    }
    std::ranges::replace(tag, '_', '-');
    return tag;
}

std::filesystem::path DesktopDevice::packagePath() const { return Installation::Package(); }

std::filesystem::path DesktopDevice::persistentDataFolder() const {
    return XdgFolder("XDG_DATA_HOME", ".local/share") / _identifier;
}

std::filesystem::path DesktopDevice::settingsFile() const {
    return XdgFolder("XDG_CONFIG_HOME", ".config") / _identifier / "settings.json";
}

std::filesystem::path DesktopDevice::remindersFile() const { return settingsFile().parent_path() / "reminders.json"; }

void DesktopDevice::StartIntent(const Intent& intent) { Log::Warning("this system has no screen {}", intent.action); }

void DesktopDevice::ShowAlert(Alert alert) {
    // The button ids 1 and 0 are what pressed is compared with below. The buttons and the box only
    // point at the alert's strings, so alert has to outlive the call that shows them.
    std::vector<SDL_MessageBoxButtonData> buttons{{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, alert.positive.c_str()}};
    if (!alert.negative.empty()) {
        buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, alert.negative.c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 nullptr,
                                 alert.title.c_str(),
                                 alert.message.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data(),
                                 nullptr};
    // Stays -1 when the box is closed without a button, and then neither callback runs. The call
    // blocks until the user answers.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log::Warning("cannot show \"{}\": {}", alert.title, SDL_GetError());
        return;
    }
    if (const auto& answer = pressed == 1 ? alert.onPositive : pressed == 0 ? alert.onNegative : nullptr) {
        answer();
    }
}

std::vector<Notification> DesktopDevice::scheduledNotifications() const {
    std::vector<Notification> notifications;
    const auto file = Files::Read(remindersFile());
    // A missing file reads as an empty list. With exceptions turned off, broken JSON gives a
    // discarded value, which is no array and so yields no reminders either.
    const nlohmann::json saved = nlohmann::json::parse(file.value_or("[]"), nullptr, false);
    for (const nlohmann::json& item : saved.is_array() ? saved : nlohmann::json::array()) {
        // An entry without a whole number as its time is left out, since it could not be ordered
        // or compared.
        if (item.is_object() && item.value("fireTime", nlohmann::json()).is_number_integer()) {
            Notification notification{.channel = item.value("channel", ""),
                                      .title = item.value("title", ""),
                                      .text = item.value("text", ""),
                                      .fireTime = item["fireTime"].get<std::int64_t>()};
            if (item.contains("repeatSeconds") && item["repeatSeconds"].is_number_integer()) {
                notification.repeatSeconds = item["repeatSeconds"].get<std::int64_t>();
            }
            notifications.push_back(notification);
        }
    }
    return notifications;
}

void DesktopDevice::SaveNotifications(const std::vector<Notification>& notifications) {
    _nextDue = NextDue(notifications);
    // Starts as an array so that an empty list is written as [] and not as null.
    nlohmann::json saved = nlohmann::json::array();
    for (const Notification& notification : notifications) {
        nlohmann::json item{{"channel", notification.channel},
                            {"title", notification.title},
                            {"text", notification.text},
                            {"fireTime", notification.fireTime}};
        if (notification.repeatSeconds) {
            item["repeatSeconds"] = *notification.repeatSeconds;
        }
        saved.push_back(item);
    }
    // On a first run the folder may not exist. An error here is ignored because the write below
    // then fails and is logged.
    std::error_code ignored;
    std::filesystem::create_directories(remindersFile().parent_path(), ignored);
    if (!Files::WriteAtomically(remindersFile(), saved.dump())) {
        Log::Warning("cannot keep the reminders in {}", remindersFile().string());
    }
}

void DesktopDevice::ScheduleNotification(const Notification& notification) {
    std::vector<Notification> notifications = scheduledNotifications();
    notifications.push_back(notification);
    SaveNotifications(notifications);
}

// Saving an empty list also clears _nextDue, so ShowDueNotifications returns at once.
void DesktopDevice::CancelAllScheduledNotifications() { SaveNotifications({}); }

void DesktopDevice::ShowDueNotifications(std::int64_t unixSeconds) {
    if (!_nextDue || *_nextDue > unixSeconds) {
        return;
    }
    std::vector<Notification> waiting;
    for (Notification& notification : scheduledNotifications()) {
        if (notification.fireTime > unixSeconds) {
            waiting.push_back(std::move(notification));
            continue;
        }
        _notifications.Show(notification);
        // A repeat of 0 would divide by zero below. Reminders without a positive repeat are shown
        // once and not kept.
        if (notification.repeatSeconds && *notification.repeatSeconds > 0) {
            const std::int64_t repeat = *notification.repeatSeconds;
            // Moves to the first repeat after now, so missed ones are shown as one. With a time of
            // 100, a repeat of 60 and now at 250, it adds (150 / 60 + 1) * 60 = 180 and gives 280.
            notification.fireTime += ((unixSeconds - notification.fireTime) / repeat + 1) * repeat;
            waiting.push_back(std::move(notification));
        }
    }
    SaveNotifications(waiting);
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
    }
}

}  // namespace tavo
