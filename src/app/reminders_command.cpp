/*
 * Prints the stored reminder schedule as text, or explains why it cannot. The command picks the
 * data folder and the current time and hands both to ListReminders, which reads the file, sorts
 * the entries and formats each fire time twice, as a date and as a distance from now. The result
 * of ListReminders becomes the exit code.
 */
#include "app/reminders_command.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <system_error>

#include "platform/services/reminder_schedule.h"
#include "platform/services/system_clock.h"
#include "platform/services/utc_time.h"
#include "platform/stores/data_folder.h"
#include "platform/stores/json_object_file.h"

namespace ruvi {
namespace {

// "in 23 h 59 min", "2 h 5 min ago".
std::string FromNow(UtcTime time, UtcTime now) {
    // The cast drops the seconds, and the sign is taken off before the split into hours and
    // minutes: -125 gives 125 / 60 = 2 and 125 % 60 = 5, printed as "2 h 5 min ago".
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(time - now).count();
    const long long size = minutes < 0 ? -minutes : minutes;
    const std::string span = fmt::format("{} h {} min", size / 60, size % 60);
    return minutes < 0 ? span + " ago" : "in " + span;
}

// "2026-12-24 23:00".
std::string Readable(UtcTime time) {
    // Sixteen characters reach as far as the minutes; index 10 is the separator between date and
    // time, which becomes a space.
    std::string text = FormatUtcTime(time).substr(0, 16);
    text[10] = ' ';
    return text;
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
    // A missing file is normal before the first start of the game, so it gives 0, unlike a broken
    // or unreadable one.
    if (read.state == JsonObjectFile::State::MISSING) {
        fmt::print(out, "no reminders scheduled: {} does not exist yet (the game schedules them at every start)\n",
                   file.string());
        return 0;
    }
    if (read.state == JsonObjectFile::State::BROKEN) {
        fmt::print(out, "{}: /: {}\n", file.string(), read.problem);
        return 1;
    }
    ReminderScheduleRead schedule = ScheduleFromJson(read.object, file.string());
    auto& reminders = schedule.schedule.reminders;
    // Stable, so reminders with the same fire time keep their order from the file.
    std::stable_sort(reminders.begin(), reminders.end(), [](const ScheduledReminder& a, const ScheduledReminder& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    fmt::print(out, "{} reminder{} in {} (times in UTC):\n", reminders.size(), reminders.size() == 1 ? "" : "s",
               file.string());
    for (const ScheduledReminder& r : reminders) {
        const LocalNotification& n = r.notification;
        fmt::print(out, "  #{}  {}  {}{}\n      {}: {}\n", r.id, Readable(n.fireTime), FromNow(n.fireTime, now),
                   r.shown ? "  (shown)" : "", n.title, n.text.empty() ? "(no text)" : n.text);
    }
    // Faults in the schedule do not stop the listing: the reminders that were read are printed
    // first, then the faults, and the exit code is 1.
    for (const std::string& problem : schedule.problems) fmt::print(out, "{}\n", problem);
    return schedule.problems.empty() ? 0 : 1;
}

Command AddRemindersCommand(CLI::App& parent, const CommandContext& context) {
    CLI::App* app = parent.add_subcommand("reminders", "list the reminders the game scheduled at its last start");
    // The context is captured by reference, so it must outlive the command; its paths are read
    // when the command runs.
    return {app, [&context] {
                const AppPaths paths = context.Paths();
                try {
                    const auto folder = paths.dataDir.empty() ? DefaultDataFolder() : paths.dataDir;
                    return ListReminders(folder, SharedSystemClock().UtcNow(), context.out);
                } catch (const std::exception& e) {
                    fmt::print(context.err, "{}\n", e.what());
                    return 1;
                }
            }};
}

}  // namespace ruvi
