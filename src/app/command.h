#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

#include "app/app_paths.h"

namespace CLI {
class App;
}

namespace ruvi {

// What every command may use: the shared options (filled in by the parse), where the defaults
// live, and the streams to write to.
struct CommandContext {
    const AppOptions& options;
    std::filesystem::path dataRoot;
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;  // progress bars only then: a redirected stderr gets no \r frames

    AppPaths Paths() const { return ResolvePaths(options, dataRoot); }
};

// One subcommand: its CLI11 node and what runs when the command line chose it (the exit code).
struct Command {
    CLI::App* app = nullptr;
    std::function<int()> run;
};

}  // namespace ruvi
