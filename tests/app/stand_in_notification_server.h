/*
 * Gives a test its own D-Bus session bus with a mock notification server on it, for as long as one
 * object lives. The constructor starts the daemon, points the environment at its address, starts
 * the mock there and polls until the notification name has an owner. An early return leaves ok_
 * false, so a test asks Ok() first and reads Log() afterwards.
 */
#pragma once

#include <dbus/dbus.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/scoped_env.h"

extern char** environ;

namespace ruvi::test {

// A private session bus with Debian's python3-dbusmock standing in for the desktop's
// notification server; every call it gets is written to its log. Ok() is false where the
// machine lacks dbus-daemon or dbusmock (scripts/setup-deps installs both).
class StandInNotificationServer {
public:
    explicit StandInNotificationServer(const std::filesystem::path& log) : log_(log) {
        FILE* daemon = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (daemon == nullptr) return;
        char address[512] = {};
        char pid[32] = {};
        // The daemon prints the address line before the pid line, so the two reads must keep this
        // order.
        const bool read = std::fgets(address, sizeof address, daemon) && std::fgets(pid, sizeof pid, daemon);
        ::pclose(daemon);
        if (!read) return;
        daemonPid_ = std::atoi(pid);
        // fgets keeps the line end, which would otherwise become part of the bus address.
        std::string bus(address);
        while (!bus.empty() && bus.back() == '\n') bus.pop_back();
        // This has to precede the spawn: the mock inherits environ, and HasServer() finds the
        // session bus through the same variable.
        env_.emplace("DBUS_SESSION_BUS_ADDRESS", bus.c_str());
        const std::string logText = log.string();
        const char* argv[] = {"/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon",
                              "-l", logText.c_str(), nullptr};
        if (::posix_spawn(&mockPid_, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return;
        // Python needs time to claim the name, so this polls up to 100 times, 50 ms apart: about
        // five seconds before giving up.
        for (int i = 0; i < 100 && !ok_; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ok_ = HasServer();
        }
    }
    ~StandInNotificationServer() {
        // A pid of 0 means not started, and kill() with 0 would signal the test's whole process
        // group.
        if (mockPid_ > 0) {
            ::kill(mockPid_, SIGTERM);
            ::waitpid(mockPid_, nullptr, 0);
        }
        // The daemon forked itself away and is no child of this process, so it is signalled but
        // cannot be waited for.
        if (daemonPid_ > 0) ::kill(daemonPid_, SIGTERM);
    }
    StandInNotificationServer(const StandInNotificationServer&) = delete;
    StandInNotificationServer& operator=(const StandInNotificationServer&) = delete;

    bool Ok() const { return ok_; }
    std::string Log() const {
        std::ifstream in(log_);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    // Uses a private connection because libdbus forbids closing a shared one; it must be closed
    // before its last reference is dropped.
    static bool HasServer() {
        DBusError error;
        dbus_error_init(&error);
        DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        dbus_error_free(&error);
        if (bus == nullptr) return false;
        const bool owned = dbus_bus_name_has_owner(bus, "org.freedesktop.Notifications", nullptr);
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        return owned;
    }

    std::filesystem::path log_;
    std::optional<ScopedEnv> env_;
    pid_t daemonPid_ = 0;
    pid_t mockPid_ = 0;
    bool ok_ = false;
};

}  // namespace ruvi::test
