/*
 * Lists or cancels the reminders kept in the schedule file of a data folder. Listing parses the
 * file itself, sorts the result in memory and prints the reminders before the problems found.
 * Cancelling locks the folder, opens it as a store and works through the schedule object, with the
 * timers attached, before saving. The command's callback picks one of the two from the flag and
 * turns an exception into a message and exit code 1.
 */
#include "app/reminders_command.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ctime>
#include <system_error>

#include "platform/services/file_notification_schedule.h"
#include "platform/services/reminder_schedule.h"
#include "platform/services/systemd_reminder_timers.h"
#include "platform/services/system_clock.h"
#include "platform/services/utc_time.h"
#include "platform/stores/data_folder.h"
#include "platform/stores/data_folder_lock.h"
#include "platform/stores/json_object_file.h"

namespace ruvi {
namespace {

// "in 23 h 59 min", "2 h 5 min ago".
std::string FromNow(UtcTime time, UtcTime now) {
    // The cast cuts toward zero, so 30 seconds ago still reads "in 0 h 0 min". With -125 minutes
    // the size is 125, which prints as "2 h 5 min ago".
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(time - now).count();
    const long long size = minutes < 0 ? -minutes : minutes;
    const std::string span = fmt::format("{} h {} min", size / 60, size % 60);
    return minutes < 0 ? span + " ago" : "in " + span;
}

// "2026-12-24 23:00 CET", in the local time zone (TZ, or the system's).
std::string Readable(UtcTime time) {
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(time));
    std::tm local{};
    // localtime_r need not look at TZ by itself, so the zone is loaded first.
    tzset();
    // A time the C library cannot break down is shown in UTC instead, as is one that strftime
    // cannot fit into the buffer.
    if (localtime_r(&seconds, &local) == nullptr) return FormatUtcTime(time);
    char text[64];
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M %Z", &local) > 0 ? text : FormatUtcTime(time);
}

}  // namespace

int ListReminders(const std::filesystem::path& dataFolder, UtcTime now, std::ostream& out) {
    const std::filesystem::path file = dataFolder / ReminderSchedule::FILE_NAME;
    JsonObjectFile read;
    try {
        read = ReadJsonObjectFile(file);
    } catch (const std::system_error& e) {
        fmt::print(out, "{}: file: {}\n", file.string(), e.what());
        return 1;
    }
    // A missing file is the normal state before the first start, so it counts as success.
    if (read.state == JsonObjectFile::State::MISSING) {
        fmt::print(out, "no reminders scheduled: {} does not exist yet (the game schedules them at every start)\n",
                   file.string());
        return 0;
    }
    if (read.state == JsonObjectFile::State::BROKEN) {
        fmt::print(out, "{}: /: {}\n", file.string(), read.problem);
        return 1;
    }
    // Faults inside a readable schedule do not stop the listing: what could be read is printed,
    // then the problems, and the exit code is 1.
    ReminderScheduleRead schedule = ScheduleFromJson(read.object, file.string());
    auto& reminders = schedule.schedule.reminders;
    // The stable sort keeps reminders with the same fire time in the order of the file.
    std::stable_sort(reminders.begin(), reminders.end(), [](const ScheduledReminder& a, const ScheduledReminder& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    fmt::print(out, "{} reminder{} in {} (local times):\n", reminders.size(), reminders.size() == 1 ? "" : "s",
               file.string());
    for (const ScheduledReminder& r : reminders) {
        const LocalNotification& n = r.notification;
        fmt::print(out, "  #{}  {}  {}{}\n      {}: {}\n", r.id, Readable(n.fireTime), FromNow(n.fireTime, now),
                   r.shown ? "  (shown)" : "", n.title, n.text.empty() ? "(no text)" : n.text);
    }
    for (const std::string& problem : schedule.problems) fmt::print(out, "{}\n", problem);
    return schedule.problems.empty() ? 0 : 1;
}

int CancelReminders(const std::filesystem::path& dataFolder, IReminderTimers& timers, std::ostream& out) {
    // Declared first, so it is destroyed last and the lock is held until the store and the
    // schedule are gone.
    const DataFolderLock lock(dataFolder);
    const SystemClock clock;
    StoreFolder store(dataFolder, clock);
    FileNotificationSchedule schedule(store, ReminderSchedule::FILE_NAME);
    // The timers must be attached before the cancelling, or only the record would be emptied.
    schedule.SetTimers(&timers);
    // Counted beforehand, because nothing is left to count after the cancelling.
    const size_t count = schedule.Schedule().reminders.size();
    schedule.CancelAllNotifications();
    store.SaveNow();
    fmt::print(out, "cancelled {} reminder{} (the game schedules new ones at its next start)\n", count,
               count == 1 ? "" : "s");
    return 0;
}

Command AddRemindersCommand(CLI::App& parent, const CommandContext& context) {
    CLI::App* app = parent.add_subcommand(
        "reminders", "list the reminders the game scheduled at its last start, in local time");
    // The parser writes through a reference to this flag after the function has returned; the
    // callback's copy of the pointer keeps it alive. The context is captured by reference and must
    // outlive the command.
    auto cancel = std::make_shared<bool>(false);
    app->add_flag("--cancel", *cancel, "remove them, from the desktop's timers too");
    return {app, [&context, cancel] {
                const AppPaths paths = context.Paths();
                try {
                    const auto folder = paths.dataDir.empty() ? DefaultDataFolder() : paths.dataDir;
                    if (!*cancel) return ListReminders(folder, SharedSystemClock().UtcNow(), context.out);
                    // Only the player's own save is given the user unit folder; with --data-dir
                    // the path stays empty, so another folder's reminders are not tied to the
                    // player's units.
                    SystemdReminderTimers timers(
                        paths.dataDir.empty() ? SystemdReminderTimers::UserUnitFolder() : std::filesystem::path(),
                        {}, &SystemdReminderTimers::Spawn);
                    return CancelReminders(folder, timers, context.out);
                } catch (const std::exception& e) {
                    fmt::print(context.err, "ruvi reminders: {}\n", e.what());
                    return 1;
                }
            }};
}

}  // namespace ruvi
