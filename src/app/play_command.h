#pragma once

#include <cstdint>
#include <string>

#include "app/command.h"

namespace CLI {
class App;
}

namespace ruvi {

// How the game is played when no subcommand is given: in a window, or headless for a number of
// game seconds (optionally with the bot at the controls, a seed and a closing screenshot), driven
// by a script, recorded, or replayed from a recording.
struct PlayOptions {
    bool headless = false;
    double seconds = 60;
    bool secondsGiven = false;
    bool autoplay = false;
    std::uint32_t seed = 1;
    std::string screenshot;
    std::string record;  // --record FILE: every input event of the game, as JSON lines
    std::string replay;  // --replay FILE: plays such a file back
    std::string script;  // --script FILE: drives a headless run
};

// The most game seconds a headless run may be asked for (about 115 days of play).
inline constexpr double MAX_HEADLESS_SECONDS = 1e7;

// Declares --headless, --seconds, --autoplay, --seed, --screenshot, --record, --replay and
// --script on the top-level app, with the rules of which go together.
void AddPlayOptions(CLI::App& app, PlayOptions& options);

// Runs the game as the options say; the process exit code.
int RunPlay(const CommandContext& context, const PlayOptions& options);

}  // namespace ruvi
