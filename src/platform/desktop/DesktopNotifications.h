#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/Device.h"

namespace tavo {

/// Shows reminders through the desktop's notification service, the freedesktop one on the session bus, and takes
/// back those it showed. Without a session bus or a service on it, a reminder is logged and not shown.
class DesktopNotifications {
public:
    /// `applicationName` is what the service shows as the sender.
    explicit DesktopNotifications(std::string applicationName);
    ~DesktopNotifications();
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void Show(const Notification& notification);
    void CloseAll();

private:
    class Bus;

    /// Connects on first use, and tries only once.
    Bus* bus();

    std::string _applicationName;
    std::unique_ptr<Bus> _bus;
    bool _busTried = false;
    std::vector<std::uint32_t> _shown;
};

}  // namespace tavo
