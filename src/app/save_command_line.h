#pragma once

#include "app/command.h"

namespace CLI {
class App;
}

namespace ruvi {

// `ruvi save show|export|import`: the save commands on the command line, with the shared
// options (--data-dir, --content, --assets, --remote-settings). The command's exit code is 0
// when done and 1 when refused or failed, with the reason on the error stream.
Command AddSaveCommands(CLI::App& parent, const CommandContext& context);

}  // namespace ruvi
