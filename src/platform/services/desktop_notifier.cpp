/*
 * Sends one desktop notification as a blocking D-Bus method call and turns each failure into a
 * false return with a readable reason. Notify connects to the session bus, creates the message,
 * appends its arguments in order, then sends it and waits for the reply. The two deleters release
 * the connection and messages on whichever path returns. Only the icon name lasts from one call to
 * the next.
 */
#include "platform/services/desktop_notifier.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <memory>

namespace ruvi {
namespace {

struct ConnectionCloser {
    void operator()(DBusConnection* c) const {
        // Libdbus requires a private connection to be closed before its last reference goes; a
        // shared one must not be closed, so this deleter fits only dbus_bus_get_private.
        dbus_connection_close(c);
        dbus_connection_unref(c);
    }
};
struct MessageUnref {
    void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};

// Libdbus takes UTF-8 only; a text that is not valid is replaced rather than refused.
std::string ValidUtf8(const std::string& text) {
    // One bad byte replaces the whole text with "?", not just that byte.
    return dbus_validate_utf8(text.c_str(), nullptr) ? text : std::string("?");
}

}  // namespace

bool SessionBusNotifier::Notify(const DesktopNotice& notice, std::string& error) {
    DBusError dbusError;
    dbus_error_init(&dbusError);
    std::unique_ptr<DBusConnection, ConnectionCloser> bus(dbus_bus_get_private(DBUS_BUS_SESSION, &dbusError));
    if (!bus) {
        // The message belongs to dbusError, so it is copied before dbus_error_free releases it.
        error = std::string("no session bus: ") + (dbusError.message ? dbusError.message : "unknown");
        dbus_error_free(&dbusError);
        return false;
    }
    // Bus connections from libdbus end the process on disconnect by default; without this, losing
    // the bus would take the game down.
    dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
    std::unique_ptr<DBusMessage, MessageUnref> call(
        dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", "Notify"));
    if (!call) {
        error = "out of memory";
        return false;
    }
    const std::string appName = APP_NAME;
    const std::string title = ValidUtf8(notice.title);
    const std::string text = ValidUtf8(notice.text);
    // The append calls take the address of a value, for a string the address of a char pointer,
    // hence these named variables.
    const char* appNameText = appName.c_str();
    const char* iconText = icon_.c_str();
    const char* titleText = title.c_str();
    const char* bodyText = text.c_str();
    const dbus_uint32_t replacesId = 0;
    const dbus_int32_t expireTimeout = -1;  // the server's default
    DBusMessageIter args;
    DBusMessageIter actions;
    DBusMessageIter hints;
    dbus_message_iter_init_append(call.get(), &args);
    // The order gives the signature susssasa{sv}i that Notify expects; actions and hints are sent
    // as empty arrays. The chain stops at the first failed append, and the half-built message is
    // then only released.
    const bool built =
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appNameText) &&
        dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replacesId) &&
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &iconText) &&
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &titleText) &&
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &bodyText) &&
        dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
        dbus_message_iter_close_container(&args, &actions) &&
        dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
        dbus_message_iter_close_container(&args, &hints) &&
        dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expireTimeout);
    if (!built) {
        error = "out of memory";
        return false;
    }
    // Blocks the calling thread for up to 5000 ms. An error reply also comes back as null with
    // dbusError filled in.
    std::unique_ptr<DBusMessage, MessageUnref> reply(
        dbus_connection_send_with_reply_and_block(bus.get(), call.get(), REPLY_TIMEOUT_MS, &dbusError));
    if (!reply) {
        error = std::string("the notification server did not take it: ") +
                (dbusError.message ? dbusError.message : "no reply");
        dbus_error_free(&dbusError);
        return false;
    }
    return true;
}

}  // namespace ruvi
