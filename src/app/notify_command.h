#pragma once

#include "app/command.h"

namespace ruvi {

// `ruvi notify --title T --text B`: shows one notification on the desktop through the session
// bus's notification server; what the reminders' desktop timers run. Not listed in --help.
Command AddNotifyCommand(CLI::App& parent, const CommandContext& context);

}  // namespace ruvi
