/*
 * Plays the phone's part in memory: questions are answered from public fields that the caller
 * sets, and requests are added to lists, counters or flags that the caller reads afterwards.
 * Alerts wait in their list until `AnswerAlert` takes the oldest and runs its callback.
 */
#pragma once

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/ports/Device.h"

namespace tavo {

/// An Android phone made of plain values, which records what it is asked to do.
class SimulatedDevice : public Device {
public:
    std::filesystem::path package;
    std::filesystem::path folder;  ///< holds the settings and the persistent data folder
    OperatingSystem system = OperatingSystem::Android;
    StoreKind store = StoreKind::GooglePlay;
    Reachability network = Reachability::LocalNetwork;
    std::string locale = "en-US";
    // Reported only while `system` is Android; otherwise the level is 0.
    int api = 33;
    std::set<std::string> installed{"io.tavopell.numbers"};
    std::optional<std::string> openedByNotification;
    /// Makes `StartIntent` throw, as a phone with nothing that shows the screen does.
    bool intentsFail = false;

    std::vector<std::string> openedUrls;
    // Successful launches only; an application missing from `installed` leaves no trace here.
    std::vector<std::string> launchedApplications;
    // Those that were started without throwing.
    std::vector<Intent> intents;
    std::vector<Alert> alerts;  ///< shown and not yet answered
    int reviewRequests = 0;
    // In order of registration; registering a channel again adds it again.
    std::vector<NotificationChannel> channels;
    // Cancelling the scheduled ones empties this list, so it holds what is still due.
    std::vector<Notification> scheduled;
    // Counts the calls, not the notifications they would remove.
    int displayedCancellations = 0;
    // The last rate asked for, or 0 before the first request.
    int frameRate = 0;
    bool quitRequested = false;

    std::filesystem::path packagePath() const override { return package; }
    std::filesystem::path persistentDataFolder() const override { return folder / "data"; }
    std::filesystem::path settingsFile() const override { return folder / "settings.json"; }

    OperatingSystem operatingSystem() const override { return system; }
    StoreKind storeKind() const override { return store; }
    Reachability reachability() const override { return network; }
    std::string localeTag() const override { return locale; }
    int apiLevel() const override { return system == OperatingSystem::Android ? api : 0; }

    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void Quit() override { quitRequested = true; }

    bool IsInstalled(const std::string& application) const override { return installed.contains(application); }
    bool LaunchApplication(const std::string& application) override {
        if (!IsInstalled(application)) {
            return false;
        }
        launchedApplications.push_back(application);
        return true;
    }
    void StartIntent(const Intent& intent) override {
        // Throws before recording, so a failed intent doesn't appear in `intents`.
        if (intentsFail) {
            throw std::runtime_error("no activity handles " + intent.action);
        }
        intents.push_back(intent);
    }
    void ShowAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    void RequestReview() override { ++reviewRequests; }

    /// Presses a button of the oldest alert on screen.
    void AnswerAlert(bool positive) {
        // There must be an alert waiting. It is moved out and erased before its callback runs,
        // because the callback may show another alert, and growing the list could move the one
        // being answered.
        Alert alert = std::move(alerts.front());
        alerts.erase(alerts.begin());
        // A button without a callback just closes the alert.
        if (const auto& answer = positive ? alert.onPositive : alert.onNegative) {
            answer();
        }
    }

    void RegisterNotificationChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void ScheduleNotification(const Notification& notification) override { scheduled.push_back(notification); }
    void CancelAllDisplayedNotifications() override { ++displayedCancellations; }
    void CancelAllScheduledNotifications() override { scheduled.clear(); }
    std::optional<std::string> lastNotificationIntent() const override { return openedByNotification; }
};

}  // namespace tavo
