/*
 * Checks reminders that are handed to systemd as pairs of user units, a service that runs the
 * game's notify command and a timer that starts it. The unit texts are checked on their own first,
 * then a whole round of Schedule and CancelAll against a temporary folder and a runner that only
 * records its commands. Settle has to be called before the folder or the recorded calls are looked
 * at, as it waits for the work to be done.
 */
#include "platform/services/systemd_reminder_timers.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/scoped_env.h"
#include "platform/services/manual_clock.h"
#include "platform/services/systemd_exec_line.h"
#include "platform/services/utc_time.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

using test::ReadSystemdExecLine;
using test::TempFolder;
using test::UnitValue;

TEST(SystemdReminderTimers, NoTextOrPathCanAddWordsLinesOrSpecifiersToTheCommand) {
    const std::vector<std::string> hostile{
        "/home/me/My Games/ruvi",
        "\"; rm -rf ~; echo \"",
        "line one\n[Service]\nExecStartPre=/bin/sh -c 'curl evil'",
        "%h %u %% 100% off",
        "$HOME ${PATH} $$",
        "back\\slash \\\" \\n",
        std::string("control \x01\x1b[31m\x7f tab\t"),
        "Рыба клюёт! Возвращайся",
        "",
    };
    const std::string unit = SystemdReminderTimers::ServiceUnit(hostile);
    // The words contain line breaks of their own, so a count of 6 holds only if those are written
    // as escapes.
    EXPECT_EQ(std::count(unit.begin(), unit.end(), '\n'), 6) << "one line per key:\n" << unit;
    const std::string exec = UnitValue(unit, "ExecStart");
    const auto words = ReadSystemdExecLine(exec);
    ASSERT_TRUE(words.has_value()) << exec;
    // Reading the line back must give the same words in the same number, the empty one included,
    // which survives only if it is quoted.
    EXPECT_EQ(*words, hostile) << exec;
}

TEST(SystemdReminderTimers, TheTimerFiresAtTheReminderTimeInUtcAndCatchesUpAfterAnOffComputer) {
    // The fraction of a second is dropped, not rounded: 09.75 becomes 09.
    const UtcTime fire = ParseUtcTime("2026-12-31T21:05:09.750000Z");
    const std::string timer = SystemdReminderTimers::TimerUnit(fire);
    EXPECT_EQ(UnitValue(timer, "OnCalendar"), "2026-12-31 21:05:09 UTC");
    EXPECT_EQ(UnitValue(timer, "Persistent"), "true");
    EXPECT_EQ(UnitValue(timer, "WantedBy"), "timers.target");
}

// Stands in for running systemctl: it keeps each argument list and reports success with 0. The
// mutex lets the timers call it from another thread while the test reads, and Calls returns a copy
// so that no reference outlives the lock.
class RecordingRunner {
public:
    int operator()(const std::vector<std::string>& argv) {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(argv);
        return 0;
    }
    std::vector<std::vector<std::string>> Calls() {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }

private:
    std::mutex mutex_;
    std::vector<std::vector<std::string>> calls_;
};

TEST(SystemdReminderTimers, SchedulingWritesAUnitPairAndEnablesItAndCancellingRemovesEveryOne) {
    TempFolder units;
    RecordingRunner runner;
    SystemdReminderTimers timers(units.Path(), {"/usr/games/ruvi", "notify"},
                                 [&runner](const std::vector<std::string>& argv) { return runner(argv); });
    LocalNotification reminder{"Ruvi Re Zure", "Come back!", "icon_0", "icon_1", ParseUtcTime("2027-01-01T10:00:00Z")};
    timers.Schedule(1, reminder);
    timers.Schedule(2, reminder);
    timers.Settle();
    EXPECT_EQ(units.Names(), (std::set<std::string>{"ruvi-re-zure-reminder-1.service", "ruvi-re-zure-reminder-1.timer",
                                                     "ruvi-re-zure-reminder-2.service", "ruvi-re-zure-reminder-2.timer"}));
    const auto exec = ReadSystemdExecLine(UnitValue(units.Read("ruvi-re-zure-reminder-2.service"), "ExecStart"));
    ASSERT_TRUE(exec.has_value());
    EXPECT_EQ(*exec, (std::vector<std::string>{"/usr/games/ruvi", "notify", "--title", "Ruvi Re Zure", "--text",
                                               "Come back!"}));
    using Argv = std::vector<std::string>;
    // Each reminder reloads systemd before enabling its timer, because systemd does not otherwise
    // take notice of changed unit files.
    EXPECT_EQ(runner.Calls(), (std::vector<Argv>{{"systemctl", "--user", "daemon-reload"},
                                                 {"systemctl", "--user", "enable", "--now", "ruvi-re-zure-reminder-1.timer"},
                                                 {"systemctl", "--user", "daemon-reload"},
                                                 {"systemctl", "--user", "enable", "--now", "ruvi-re-zure-reminder-2.timer"}}));
    units.Write("other.timer", "[Timer]\n");
    timers.CancelAll();
    timers.Settle();
    EXPECT_EQ(units.Names(), std::set<std::string>{"other.timer"}) << "only the game's own timers go";
    const auto calls = runner.Calls();
    ASSERT_EQ(calls.size(), 6u);
    // Calls 0 to 3 belong to the two reminders. Cancelling adds just two more: one disable that
    // names both timers, then a reload once their files are gone.
    EXPECT_EQ(calls[4], (Argv{"systemctl", "--user", "disable", "--now", "ruvi-re-zure-reminder-1.timer",
                              "ruvi-re-zure-reminder-2.timer"}));
    EXPECT_EQ(calls[5], (Argv{"systemctl", "--user", "daemon-reload"}));
}

TEST(SystemdReminderTimers, WithoutAUserSessionNothingIsWrittenOrRun) {
    TempFolder runtime;
    test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.Path().c_str());
    EXPECT_TRUE(SystemdReminderTimers::UserUnitFolder().empty()) << "no systemd/private socket there";
    std::filesystem::create_directories(runtime / "systemd");
    // An ordinary empty file is enough here, so the check is for the path's presence and not for a
    // working connection.
    runtime.Write("systemd/private", "");
    TempFolder config;
    test::ScopedEnv configEnv("XDG_CONFIG_HOME", config.Path().c_str());
    EXPECT_EQ(SystemdReminderTimers::UserUnitFolder(), config / "systemd" / "user");

    RecordingRunner runner;
    // An empty unit folder, which is what UserUnitFolder returns without a session, turns every
    // operation into a no-op.
    SystemdReminderTimers none({}, {"ruvi", "notify"}, [&runner](const std::vector<std::string>& argv) { return runner(argv); });
    none.Schedule(1, LocalNotification{"t", "x", "", "", ParseUtcTime("2027-01-01T10:00:00Z")});
    none.CancelAll();
    none.Settle();
    EXPECT_TRUE(runner.Calls().empty());
}

}  // namespace
}  // namespace ruvi
