#pragma once

#include <filesystem>
#include <ostream>

#include "app/command.h"
#include "platform/services/clock.h"

namespace ruvi {

// `ruvi reminders`: lists the reminders the game scheduled (reminders.json in the data folder),
// earliest first, with their UTC times, how far off they are, and their texts.
Command AddRemindersCommand(CLI::App& parent, const CommandContext& context);

// Prints the schedule in `dataFolder` as of `now`; 1 when the file has faults (each printed as
// "file: place: rule"), 0 otherwise. The file is only read.
int ListReminders(const std::filesystem::path& dataFolder, UtcTime now, std::ostream& out);

}  // namespace ruvi
