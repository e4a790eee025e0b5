/*
 * Declares the options for playing and runs the game they describe. AddPlayOptions binds the
 * parser to a PlayOptions and states which options need or exclude each other, so conflicts are
 * refused during parsing. RunPlay then takes the filled options, checks the output paths, starts
 * the headless or the window game and turns exceptions into messages and exit codes.
 */
#include "app/play_command.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>

#include "app/game_session.h"
#include "app/headless_play.h"
#include "app/number_check.h"
#include "app/output_file_check.h"
#include "app/window_play.h"
#include "platform/stores/data_folder_lock.h"

namespace ruvi {

namespace {

// A start error can carry several problems, so each gets its own indented line.
int ReportStartError(const GameStartError& error, std::ostream& err) {
    err << "ruvi: the game cannot start:\n";
    for (const std::string& problem : error.Problems()) err << "  " << problem << "\n";
    return 1;
}

// Reads the text as an unsigned 32-bit number, so "-1", "7x" and 4294967296 (one past the largest)
// are all refused. An empty result means the seed is accepted.
CLI::Validator SeedCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint32_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return "";
            return fmt::format("'{}' is not a whole number from 0 to {}", text,
                               std::numeric_limits<std::uint32_t>::max());
        },
        "SEED");
}

}  // namespace

// The parser keeps references to the fields of `options`, which must therefore outlive the
// parsing. The option pointers are kept so that later options can name them in their rules.
void AddPlayOptions(CLI::App& app, PlayOptions& options) {
    CLI::Option* headless = app.add_flag("--headless", options.headless, "Play without a window (a fixed 60 Hz step)");
    // The flag set by each() tells a length the player typed from the default, even when both are
    // 60.
    CLI::Option* seconds = app.add_option("--seconds", options.seconds, "Game seconds to play headless (default 60)")
                               ->check(PositiveNumberCheck("game seconds", MAX_HEADLESS_SECONDS, "SECONDS"))
                               ->each([&options](const std::string&) { options.secondsGiven = true; })
                               ->needs(headless);
    CLI::Option* autoplay =
        app.add_flag("--autoplay", options.autoplay, "Let the bot play the headless run")->needs(headless);
    CLI::Option* seed = app.add_option("--seed", options.seed, "Seed of the headless run's random draws")
                            ->check(SeedCheck())
                            ->needs(headless);
    app.add_option("--screenshot", options.screenshot, "Save a PNG of the last headless frame")
        ->option_text("FILE.png")
        ->needs(headless);
    CLI::Option* script =
        app.add_option("--script", options.script, "Drive the headless run by a script (see the README)")
            ->check(CLI::ExistingFile)
            ->option_text("FILE")
            ->needs(headless)
            ->excludes(autoplay);
    // A recording carries its own seed and frames, so the options that would set the seed, the
    // length or another source of input are excluded. It does not need --headless, unlike the
    // script.
    CLI::Option* replay = app.add_option("--replay", options.replay, "Play a recording back (headless or in a window)")
                              ->check(CLI::ExistingFile)
                              ->option_text("FILE")
                              ->excludes(autoplay)
                              ->excludes(script)
                              ->excludes(seed)
                              ->excludes(seconds);
    // The bot also buys, travels and retries without any input, so its game would not replay.
    app.add_option("--record", options.record, "Record every input event of the game, as JSON lines")
        ->option_text("FILE")
        ->excludes(autoplay)
        ->excludes(replay);
}

// Exit code 2 stands for a refused output path, 1 for a game that could not start or that stopped;
// otherwise the code is the one the game returns.
int RunPlay(const CommandContext& context, const PlayOptions& options) {
    try {
        // A bad output path fails now, not after the whole run (and before the save is opened).
        const std::filesystem::path data = ProtectedDataFolder(context.Paths().dataDir);
        // An empty path means the option was not given, so there is nothing to check.
        if (!options.screenshot.empty()) CheckOutputFile(options.screenshot, "--screenshot", ".png", data);
        if (!options.record.empty()) CheckOutputFile(options.record, "--record", "", data);
        return options.headless ? PlayHeadless(context, options) : PlayInWindow(context, options);
    } catch (const OutputFileError& error) {
        context.err << "ruvi: " << error.what() << "\n";
        return 2;
    } catch (const GameStartError& error) {
        return ReportStartError(error, context.err);
    } catch (const DataFolderInUse& error) {
        context.err << "ruvi: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        // A save that cannot be read or written, or SDL failing: say so rather than abort.
        context.err << "ruvi: the game stopped: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace ruvi
