/*
 * Turns reminders into pairs of unit files and has systemctl load or drop them. Schedule writes
 * the files on the calling thread, then passes the systemctl commands to Tell, which runs them on
 * a background task. CancelAll scans the folder instead of remembering ids, so it also finds
 * timers left by earlier runs. The task is held in telling_, and each new one waits for the last,
 * so changes never overlap. An empty folder_ makes both calls do nothing.
 */
#include "platform/services/systemd_reminder_timers.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/stores/atomic_file_writer.h"

namespace ruvi {
namespace fs = std::filesystem;
namespace {

// An unset, empty or relative value gives an empty path, which callers treat as not set.
fs::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value != '/') return {};
    return value;
}

std::string UnitName(int id, const char* kind) {
    return fmt::format("{}{}.{}", SystemdReminderTimers::UNIT_PREFIX, id, kind);
}

std::vector<std::string> Systemctl(std::initializer_list<std::string> words) {
    std::vector<std::string> command{"systemctl", "--user"};
    command.insert(command.end(), words);
    return command;
}

}  // namespace

SystemdReminderTimers::SystemdReminderTimers(fs::path unitFolder, std::vector<std::string> notifyCommand,
                                             Runner runner)
    : folder_(std::move(unitFolder)), notifyCommand_(std::move(notifyCommand)), runner_(std::move(runner)) {}

// The running task reaches runner_ and folder_ through `this`, so it must end before the members
// are destroyed.
SystemdReminderTimers::~SystemdReminderTimers() {
    Settle();
}

void SystemdReminderTimers::Settle() {
    // The future is invalid until the first Tell. wait, unlike get, leaves it valid, so Settle can
    // be called repeatedly.
    if (telling_.valid()) telling_.wait();
}

fs::path SystemdReminderTimers::UserUnitFolder() {
    const fs::path runtime = AbsoluteFromEnvironment("XDG_RUNTIME_DIR");
    std::error_code error;
    // With the error code, a path that cannot be examined counts as no session instead of
    // throwing.
    if (runtime.empty() || !fs::exists(runtime / "systemd" / "private", error)) return {};
    fs::path config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) {
        const fs::path home = AbsoluteFromEnvironment("HOME");
        if (home.empty()) return {};
        config = home / ".config";
    }
    return config / "systemd" / "user";
}

// For example, 50% "off" becomes "50%% \"off\"".
std::string SystemdReminderTimers::QuoteForSystemd(const std::string& word) {
    std::string quoted = "\"";
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': quoted += "\\\\"; break;
            case '"': quoted += "\\\""; break;
            case '\n': quoted += "\\n"; break;
            case '\t': quoted += "\\t"; break;
            case '%': quoted += "%%"; break;  // specifiers
            case '$': quoted += "$$"; break;  // environment variables
            default:
                // The unsigned byte matters: UTF-8 bytes from 0x80 up would be negative in a
                // signed char and be escaped as control characters. Here they pass unchanged,
                // while 0x1b becomes \x1b.
                if (byte < 0x20 || byte == 0x7f) {
                    quoted += fmt::format("\\x{:02x}", byte);
                } else {
                    quoted += c;
                }
        }
    }
    return quoted + "\"";
}

std::string SystemdReminderTimers::ServiceUnit(const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& word : command) line += (line.empty() ? "" : " ") + QuoteForSystemd(word);
    return fmt::format("[Unit]\nDescription=Ruvi Re Zure reminder\n\n[Service]\nType=oneshot\nExecStart={}\n", line);
}

std::string SystemdReminderTimers::TimerUnit(UtcTime fireTime) {
    // Without the floor, %S would print the microseconds too; 23:00:00.9 becomes 23:00:00.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(fireTime);
    return fmt::format(
        "[Unit]\nDescription=Ruvi Re Zure reminder\n\n[Timer]\nOnCalendar={:%Y-%m-%d %H:%M:%S} UTC\n"
        "AccuracySec=1s\nPersistent=true\n\n[Install]\nWantedBy=timers.target\n",
        seconds);
}

void SystemdReminderTimers::Schedule(int id, const LocalNotification& notification) {
    if (folder_.empty()) return;
    std::vector<std::string> command = notifyCommand_;
    command.insert(command.end(), {"--title", notification.title, "--text", notification.text});
    try {
        fs::create_directories(folder_);
        // The service goes first, so a new timer file never appears before the unit it starts.
        WriteFileAtomically(folder_ / UnitName(id, "service"), ServiceUnit(command));
        WriteFileAtomically(folder_ / UnitName(id, "timer"), TimerUnit(notification.fireTime));
    } catch (const std::exception& e) {
        spdlog::warn("reminders: the desktop timer {} cannot be written: {}", UnitName(id, "timer"), e.what());
        return;
    }
    // systemd must reload before it can enable a new unit. The timer name is captured by value
    // because the task can outlive this call.
    Tell({[this] { return Run(Systemctl({"daemon-reload"})); },
          [this, timer = UnitName(id, "timer")] { return Run(Systemctl({"enable", "--now", timer})); }});
}

void SystemdReminderTimers::CancelAll() {
    if (folder_.empty()) return;
    std::vector<std::string> timers;
    std::error_code error;
    // A missing folder sets the error and yields no entries, so there is nothing to cancel.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(UNIT_PREFIX, 0) == 0 && entry.path().extension() == ".timer") timers.push_back(name);
    }
    if (timers.empty()) return;
    // Directory order is unspecified; sorting makes the command the same for the same set of
    // timers.
    std::sort(timers.begin(), timers.end());
    std::vector<std::string> disable = Systemctl({"disable", "--now"});
    disable.insert(disable.end(), timers.begin(), timers.end());
    // systemd reads a unit's file to disable it: the files go after.
    Tell({[this, disable] { return Run(disable); },
          [this, timers] {
              // This step runs only if disabling succeeded; otherwise the files stay, and a later
              // CancelAll finds them again.
              std::error_code ignored;
              for (const std::string& timer : timers) {
                  fs::remove(folder_ / timer, ignored);
                  // Six is the length of ".timer": a name ending in "7.timer" gives one ending in
                  // "7.service".
                  fs::remove(folder_ / (timer.substr(0, timer.size() - 6) + ".service"), ignored);
              }
              return Run(Systemctl({"daemon-reload"}));
          }});
}

// A false result stops the remaining steps of the change in Tell.
bool SystemdReminderTimers::Run(const std::vector<std::string>& command) const {
    const int status = runner_(command);
    if (status != 0) spdlog::warn("reminders: '{}' ended with {}", fmt::join(command, " "), status);
    return status == 0;
}

void SystemdReminderTimers::Tell(std::vector<std::function<bool()>> steps) {
    // One change after the other, in the order the game asked; a step that failed ends its change.
    Settle();
    // The async policy forces a separate thread; a deferred task would not start until someone
    // waited for it.
    telling_ = std::async(std::launch::async, [steps = std::move(steps)] {
        for (const auto& step : steps) {
            if (!step()) return;
        }
    });
}

}  // namespace ruvi
