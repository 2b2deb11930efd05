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

/// The session bus's address, from the environment or the user's runtime folder. None is looked for further:
/// starting a bus of our own would outlive the app.
std::string SessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return address;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        std::error_code missing;
        if (std::filesystem::is_socket(socket, missing)) {
            return "unix:path=" + socket.string();
        }
    }
    return {};
}

/// Takes the reply or the error of a call, and logs the error.
GVariant* Reply(GVariant* reply, GError* error, std::string_view what) {
    if (error) {
        Log::Warning("the desktop cannot {}: {}", what, error->message);
        g_error_free(error);
    }
    return reply;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string applicationName)
    : _applicationName(std::move(applicationName)) {}

DesktopNotifications::~DesktopNotifications() {
    if (_connection) {
        g_dbus_connection_close_sync(_connection, nullptr, nullptr);
        g_object_unref(_connection);
    }
}

GDBusConnection* DesktopNotifications::Connection() {
    if (std::exchange(_connectionTried, true)) {
        return _connection;
    }
    const std::string address = SessionBusAddress();
    if (address.empty()) {
        Log::Warning("there is no session bus to show reminders on");
        return nullptr;
    }
    GError* error = nullptr;
    _connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    Reply(nullptr, error, "reach its session bus");
    return _connection;
}

void DesktopNotifications::Show(const Notification& notification) {
    GDBusConnection* connection = Connection();
    if (!connection) {
        Log::Warning("a reminder is due but cannot be shown: {}", notification.text);
        return;
    }
    // The service needs a summary; a reminder without a title is all summary.
    const std::string& summary = notification.title.empty() ? notification.text : notification.title;
    const std::string body = notification.title.empty() ? "" : notification.text;
    GError* error = nullptr;
    GVariant* reply = Reply(
        g_dbus_connection_call_sync(connection, service, path, service, "Notify",
                                    g_variant_new("(susssasa{sv}i)", _applicationName.c_str(), 0U, "", summary.c_str(),
                                                  body.c_str(), nullptr, nullptr, serviceDefaultTimeout),
                                    G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, replyMilliseconds, nullptr, &error),
        error, "show a reminder");
    if (reply) {
        std::uint32_t id = 0;
        g_variant_get(reply, "(u)", &id);
        _shown.push_back(id);
        g_variant_unref(reply);
    }
}

void DesktopNotifications::CloseAll() {
    for (const std::uint32_t id : std::exchange(_shown, {})) {
        GError* error = nullptr;
        if (GVariant* reply =
                Reply(g_dbus_connection_call_sync(Connection(), service, path, service, "CloseNotification",
                                                  g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE,
                                                  replyMilliseconds, nullptr, &error),
                      error, "take a reminder back")) {
            g_variant_unref(reply);
        }
    }
}

}  // namespace tavo
