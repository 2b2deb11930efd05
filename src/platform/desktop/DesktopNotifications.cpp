#include "platform/desktop/DesktopNotifications.h"

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"

namespace tavo {
namespace {

constexpr const char* service = "org.freedesktop.Notifications";
constexpr const char* path = "/org/freedesktop/Notifications";
constexpr int replyMilliseconds = 2000;
/// Asks the service to keep it for as long as it keeps any.
constexpr std::int32_t serviceDefaultTimeout = -1;

/// Whether the environment or the user's runtime folder names a session bus. Without one, GLib would start a bus
/// of its own, which would outlive the app.
bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code missing;
    return runtime && *runtime && std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", missing);
}

}  // namespace

/// The session bus, and the calls on it to the notification service.
class DesktopNotifications::Bus {
public:
    explicit Bus(GDBusConnection* connection) : _connection(connection) {
        // The app goes on without notifications when the bus goes away.
        g_dbus_connection_set_exit_on_close(_connection, false);
    }
    ~Bus() { g_object_unref(_connection); }
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    /// The reply, or none with the error logged.
    GVariant* Call(const char* method, GVariant* parameters, const GVariantType* replyType, std::string_view what) {
        GError* error = nullptr;
        GVariant* reply =
            g_dbus_connection_call_sync(_connection, service, path, service, method, parameters, replyType,
                                        G_DBUS_CALL_FLAGS_NONE, replyMilliseconds, nullptr, &error);
        if (error) {
            Log::Warning("the desktop cannot {}: {}", what, error->message);
            g_error_free(error);
        }
        return reply;
    }

private:
    GDBusConnection* _connection;
};

DesktopNotifications::DesktopNotifications(std::string applicationName)
    : _applicationName(std::move(applicationName)) {}

DesktopNotifications::~DesktopNotifications() = default;

DesktopNotifications::Bus* DesktopNotifications::bus() {
    if (std::exchange(_busTried, true)) {
        return _bus.get();
    }
    if (!HasSessionBus()) {
        Log::Warning("there is no session bus to show reminders on");
        return nullptr;
    }
    GError* error = nullptr;
    if (GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error)) {
        _bus = std::make_unique<Bus>(connection);
    } else {
        Log::Warning("the desktop cannot reach its session bus: {}", error->message);
        g_error_free(error);
    }
    return _bus.get();
}

void DesktopNotifications::Show(const Notification& notification) {
    if (!bus()) {
        Log::Warning("a reminder is due but cannot be shown: {}", notification.text);
        return;
    }
    // The service needs a summary; a reminder without a title is all summary.
    const std::string& summary = notification.title.empty() ? notification.text : notification.title;
    const std::string body = notification.title.empty() ? "" : notification.text;
    GVariant* parameters = g_variant_new("(susssasa{sv}i)", _applicationName.c_str(), 0U, "", summary.c_str(),
                                         body.c_str(), nullptr, nullptr, serviceDefaultTimeout);
    if (GVariant* reply = _bus->Call("Notify", parameters, G_VARIANT_TYPE("(u)"), "show a reminder")) {
        std::uint32_t id = 0;
        g_variant_get(reply, "(u)", &id);
        _shown.push_back(id);
        g_variant_unref(reply);
    }
}

void DesktopNotifications::CloseAll() {
    for (const std::uint32_t id : std::exchange(_shown, {})) {
        if (GVariant* reply =
                _bus->Call("CloseNotification", g_variant_new("(u)", id), nullptr, "take a reminder back")) {
            g_variant_unref(reply);
        }
    }
}

}  // namespace tavo
