#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ports/Device.h"

using GDBusConnection = struct _GDBusConnection;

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
    /// Connects on first use, and tries only once.
    GDBusConnection* Connection();

    std::string _applicationName;
    GDBusConnection* _connection = nullptr;
    bool _connectionTried = false;
    std::vector<std::uint32_t> _shown;
};

}  // namespace tavo
