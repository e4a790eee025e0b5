#pragma once

#include <filesystem>
#include <ostream>

#include "app/command.h"
#include "platform/services/clock.h"
#include "platform/services/reminder_timers.h"

namespace ruvi {

// `ruvi reminders`: lists the reminders the game scheduled (reminders.json in the data folder),
// earliest first, with their local times, how far off they are, and their texts;
// `ruvi reminders --cancel` removes them, from the record and from the desktop's timers.
// For the player's own save (no --data-dir) the desktop's timers are systemd's user timers.
Command AddRemindersCommand(CLI::App& parent, const CommandContext& context);

// Prints the schedule in `dataFolder` as of `now`; 1 when the file has faults (each printed as
// "file: place: rule"), 0 otherwise. The file is only read.
int ListReminders(const std::filesystem::path& dataFolder, UtcTime now, std::ostream& out);

// Cancels every reminder of `dataFolder` and of `timers`; throws when the folder is in use.
int CancelReminders(const std::filesystem::path& dataFolder, IReminderTimers& timers, std::ostream& out);

}  // namespace ruvi
