#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/services/reminder_timers.h"

namespace ruvi {

// Reminders as systemd user timers: for each one a pair of unit files in the user's unit folder
// ("ruvi-re-zure-reminder-N.timer", OnCalendar= the fire time in UTC, Persistent= so a reminder
// due while the computer was off comes at the next login; and its ".service", which runs
// `NOTIFY_COMMAND --title T --text B` once). The command line is written with systemd's own
// quoting, every word quoted and escaped, so no text or path can add words, lines or specifiers;
// systemd runs it without a shell. systemctl is run with an argument list (no shell either), off
// the game's thread. Where the user has no systemd session (no $XDG_RUNTIME_DIR/systemd/private),
// nothing is written and the reminders stay in the game's own schedule.
class SystemdReminderTimers final : public IReminderTimers {
public:
    static constexpr const char* UNIT_PREFIX = "ruvi-re-zure-reminder-";

    // Runs a program with its arguments (argv[0] is looked up on PATH); returns its exit status.
    using Runner = std::function<int(const std::vector<std::string>& argv)>;

    // `notifyCommand`: the program and the first arguments that show one notification.
    SystemdReminderTimers(std::filesystem::path unitFolder, std::vector<std::string> notifyCommand, Runner runner);
    ~SystemdReminderTimers() override;
    SystemdReminderTimers(const SystemdReminderTimers&) = delete;
    SystemdReminderTimers& operator=(const SystemdReminderTimers&) = delete;

    void Schedule(int id, const LocalNotification& notification) override;
    void CancelAll() override;
    // Waits until systemctl has been told of every change so far.
    void Settle();

    // $XDG_CONFIG_HOME/systemd/user (~/.config/systemd/user), or empty when there is no user
    // systemd session to tell.
    static std::filesystem::path UserUnitFolder();
    // Runs argv with posix_spawnp, output to /dev/null; -1 when it cannot start.
    static int Spawn(const std::vector<std::string>& argv);

    // One word of an ExecStart= line, quoted so systemd reads it back as exactly `word`.
    static std::string QuoteForSystemd(const std::string& word);
    static std::string ServiceUnit(const std::vector<std::string>& command);
    static std::string TimerUnit(UtcTime fireTime);

private:
    bool Run(const std::vector<std::string>& command) const;
    void Tell(std::vector<std::function<bool()>> steps);

    std::filesystem::path folder_;
    std::vector<std::string> notifyCommand_;
    Runner runner_;
    std::future<void> telling_;
};

}  // namespace ruvi
