/*
 * Checks that a DesktopDevice shows reminders when they fall due, moves repeating ones on and
 * takes shown ones back. NotificationService plays the desktop's part: it starts a private session
 * bus, owns the standard notification name on it and records the calls from a thread of its own.
 * Times are passed in as plain numbers, so nothing waits for a clock. The service is declared
 * before the device, so it is there for the first call and is destroyed after the device. The
 * second test takes the bus away and reads the log instead.
 */
#include <gio/gio.h>

#include <future>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/simulated/TemporaryFolder.h"
#include "support/Checks.h"

namespace tavo {
namespace {

constexpr std::int64_t week = 7 * 24 * 60 * 60;
constexpr const char* identifier = "io.tavopell.numbers";

// GDBus checks incoming calls against these signatures, so they have to match what the device
// sends. Their order also fixes the positions read in Answer: the application at 0, the summary at
// 3 and the body at 4.
constexpr const char* interface = R"(<node><interface name="org.freedesktop.Notifications">
    <method name="Notify">
        <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
        <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
        <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
</interface></node>)";

/// A session bus of the test's own, with a notification service on it that records what it is asked. The service
/// answers on a thread of its own, since the device waits for its answers.
class NotificationService {
public:
    NotificationService() : _bus(g_test_dbus_new(G_TEST_DBUS_NONE)) {
        // Starts the daemon and puts its address into DBUS_SESSION_BUS_ADDRESS, where clients in
        // this process look for the session bus.
        g_test_dbus_up(_bus);
        std::promise<void> ready;
        // Started in the body and not in the initialiser list, because the mutex and the record
        // are declared after the thread and would not exist yet.
        _thread = std::jthread([this, &ready] { Serve(ready); });
        // Returns only once the name is owned, so a device made after this finds the service
        // there.
        ready.get_future().wait();
    }

    ~NotificationService() {
        // Ends g_main_loop_run in Serve. The join then waits until the thread has closed its
        // connection, and only after that may the loop and the bus go.
        g_main_loop_quit(_loop);
        _thread.join();
        g_main_loop_unref(_loop);
        g_test_dbus_down(_bus);
        g_object_unref(_bus);
    }

    /// "Notify app-name: summary | body", or "CloseNotification id".
    std::vector<std::string> calls() const {
        // The caller gets a copy made under the lock, since Answer may append from the other
        // thread at any moment after it.
        const std::scoped_lock lock(_mutex);
        return _calls;
    }

private:
    void Serve(std::promise<void>& ready) {
        GMainContext* context = g_main_context_new();
        // GDBus delivers calls to the context that is the thread's default when the object is
        // registered, so this has to come before the registration for Answer to run in this
        // thread's loop.
        g_main_context_push_thread_default(context);
        _loop = g_main_loop_new(context, false);
        // Opens a connection of its own instead of the one that g_bus_get shares within the
        // process, which keeps the service apart from its clients.
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            g_test_dbus_get_bus_address(_bus),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(interface, nullptr);
        const GDBusInterfaceVTable table{.method_call = &NotificationService::Answer};
        g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", node->interfaces[0], &table,
                                          this, nullptr, nullptr);
        // Claims the name only after the object is registered, so that no call reaches the name
        // before there is something to answer it.
        g_variant_unref(g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "RequestName",
                                                    g_variant_new("(su)", "org.freedesktop.Notifications", 0U), nullptr,
                                                    G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
        ready.set_value();
        g_main_loop_run(_loop);
        g_dbus_node_info_unref(node);
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        g_object_unref(connection);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    // GDBus calls this as a plain C function, hence static, and self is the service given at
    // registration. Both branches have to reply, or the caller would wait until its call times
    // out.
    static void Answer(GDBusConnection* /*connection*/, const char* /*sender*/, const char* /*path*/,
                       const char* /*interface*/, const char* method, GVariant* parameters,
                       GDBusMethodInvocation* invocation, void* self) {
        auto& service = *static_cast<NotificationService*>(self);
        const std::scoped_lock lock(service._mutex);
        if (std::string_view(method) == "Notify") {
            const char* application = nullptr;
            const char* summary = nullptr;
            const char* body = nullptr;
            // "&s" lends a pointer into parameters without copying, which is enough here as the
            // text is formatted before the function returns.
            g_variant_get_child(parameters, 0, "&s", &application);
            g_variant_get_child(parameters, 3, "&s", &summary);
            g_variant_get_child(parameters, 4, "&s", &body);
            service._calls.push_back(fmt::format("Notify {}: {} | {}", application, summary, body));
            // Ids count from 1 in the order of showing, and a later CloseNotification names them.
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", ++service._lastId));
        } else {
            std::uint32_t id = 0;
            g_variant_get(parameters, "(u)", &id);
            service._calls.push_back(fmt::format("CloseNotification {}", id));
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    GTestDBus* _bus;
    GMainLoop* _loop = nullptr;
    std::jthread _thread;
    // Guards the record and the last id; mutable, so that the const calls() can lock it.
    mutable std::mutex _mutex;
    std::vector<std::string> _calls;
    std::uint32_t _lastId = 0;
};

class DesktopReminders : public testing::Test {
protected:
    // Has the device keep its reminders in an empty folder, so that those of the user running the
    // tests are neither read nor changed. It has to happen before a device is made.
    DesktopReminders() { setenv("XDG_CONFIG_HOME", home.path().c_str(), 1); }

    TemporaryFolder home;
};

TEST_F(DesktopReminders, ShowWhenDueThenFollowTheirRepeatAndAreTakenBack) {
    const NotificationService service;
    DesktopDevice device(identifier, "Tavo Pell Numbers");
    device.ScheduleNotification({.text = "first", .fireTime = 1000});
    device.ScheduleNotification({.text = "later", .fireTime = 2000, .repeatSeconds = week});

    // One second early shows nothing; a reminder is due from its very second on.
    device.ShowDueNotifications(999);
    EXPECT_THAT(service.calls(), IsEmpty());
    device.ShowDueNotifications(1000);
    EXPECT_THAT(service.calls(), ElementsAre("Notify Tavo Pell Numbers: first | "));

    // Away for two weeks and more: shown once, and next due at its first moment still to come.
    device.ShowDueNotifications(2000 + 2 * week + 5);
    ASSERT_EQ(service.calls().size(), 2U);
    EXPECT_EQ(service.calls()[1], "Notify Tavo Pell Numbers: later | ");
    const auto waiting = device.scheduledNotifications();
    ASSERT_EQ(waiting.size(), 1U);
    EXPECT_EQ(waiting[0].text, "later");
    // At 2000 + 2 weeks + 5 the moments 0, 1 and 2 weeks after 2000 have all passed, so the next
    // one is 3 weeks after it.
    EXPECT_EQ(waiting[0].fireTime, 2000 + 3 * week);

    device.ShowDueNotifications(2000 + 3 * week - 1);
    EXPECT_EQ(service.calls().size(), 2U);
    device.CancelAllDisplayedNotifications();
    EXPECT_THAT(service.calls(), ElementsAre("Notify Tavo Pell Numbers: first | ", "Notify Tavo Pell Numbers: later | ",
                                             "CloseNotification 1", "CloseNotification 2"));
    device.CancelAllDisplayedNotifications();
    EXPECT_EQ(service.calls().size(), 4U) << "each is taken back once";
}

TEST_F(DesktopReminders, WithoutASessionBusTheyAreLoggedAndStillFollowTheirRepeat) {
    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    const TemporaryFolder runtime;
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // GIO also looks for a socket in this folder when the address is unset, so the folder has to
    // be an empty one.
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);

    DesktopDevice device(identifier, "Tavo Pell Numbers");
    device.ScheduleNotification({.text = "later", .fireTime = 2000, .repeatSeconds = week});
    device.ShowDueNotifications(2000);
    device.CancelAllDisplayedNotifications();
    // The sink refers to the local warnings, so it is taken away before a failed ASSERT below
    // could leave the test with it still set.
    Log::SetSink({});

    // Showing and taking back have both run, yet the missing bus is reported only once.
    EXPECT_THAT(warnings, ElementsAre("there is no session bus to show reminders on",
                                      "a reminder is due but cannot be shown: later"));
    ASSERT_EQ(device.scheduledNotifications().size(), 1U);
    // Not shown, but moved on all the same: 2000 + 604800 = 606800.
    EXPECT_EQ(device.scheduledNotifications()[0].fireTime, 2000 + week);
}

}  // namespace
}  // namespace tavo
