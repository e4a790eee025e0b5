#pragma once

#include "app/command.h"

namespace ruvi {

// `ruvi sim --hours H [--profile P] [--seed S] [--report DIR]`: plays H hours on the real rules
// and the content with a simulated player, prints the report, and with --report writes
// report.json and the plots there. A progress bar goes to stderr.
Command AddSimCommand(CLI::App& parent, const CommandContext& context);

}  // namespace ruvi
