#pragma once

#include <cstdint>
#include <string>

#include "app/command.h"

namespace CLI {
class App;
}

namespace ruvi {

// How the game is played when no subcommand is given: in a window, or headless for a number of
// game seconds (optionally with the bot at the controls, a seed and a closing screenshot).
struct PlayOptions {
    bool headless = false;
    double seconds = 60;
    bool autoplay = false;
    std::uint32_t seed = 1;
    std::string screenshot;
};

// Declares --headless, --seconds, --autoplay, --seed and --screenshot on the top-level app.
void AddPlayOptions(CLI::App& app, PlayOptions& options);

// Runs the game as the options say; the process exit code.
int RunPlay(const CommandContext& context, const PlayOptions& options);

}  // namespace ruvi
