#include "app/play_command.h"

#include <chrono>
#include <memory>

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "app/autoplay_bot.h"
#include "app/game_session.h"
#include "app/run_stats.h"
#include "app/run_summary.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace ruvi {

namespace {

int ReportStartError(const GameStartError& error, std::ostream& err) {
    err << "ruvi: the game cannot start:\n";
    for (const std::string& problem : error.Problems()) err << "  " << problem << "\n";
    return 1;
}

RunStats& AddRunStats(GameSession& session) {
    GameObject& object = session.GetScene().CreateObject("RunStats", nullptr, [&](GameObject& o) {
        o.AddComponent<RunStats>().playerState = &session.State();
    });
    return *object.GetComponent<RunStats>();
}

int PlayHeadless(const CommandContext& context, const PlayOptions& options) {
    const AppPaths paths = context.Paths();
    HeadlessOptions backendOptions;
    backendOptions.artDirectory = (paths.assetsDir / "art").string();
    backendOptions.packageId = RUVI_PACKAGE_ID;
    backendOptions.seed = options.seed;
    HeadlessBackend backend(backendOptions);
    GameSession session(paths, context.options.lang, backend);
    RunStats& stats = AddRunStats(session);
    AutoplayBot bot(session);

    const auto wallStart = std::chrono::steady_clock::now();
    RunSummary summary;
    Engine& engine = session.GetEngine();
    while (summary.gameSeconds < options.seconds - 1e-6) {
        if (options.autoplay) bot.BeforeFrame(backend.Pointer());
        if (!engine.RunFrame()) break;
        summary.gameSeconds += session.GetScene().Time().unscaledDeltaTime;
        ++summary.frames;
    }
    summary.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    if (!options.screenshot.empty() && !engine.SaveScreenshot(options.screenshot)) {
        context.err << "ruvi: could not write the screenshot " << options.screenshot << "\n";
        return 1;
    }
    const PlayerState& state = session.State();
    summary.caughtByKind = stats.caughtByKind;
    summary.money = state.mainResource;
    summary.level = state.levelNumber;
    summary.wave = state.waveNumber;
    summary.bossesCaught = stats.bossesCaught;
    summary.bossesEscaped = stats.bossesEscaped;
    summary.questsSolved = state.questsSolved;
    summary.questsClaimed = state.questsClaimed;
    summary.Print(context.out);
    return 0;
}

int PlayInWindow(const CommandContext& context) {
    const AppPaths paths = context.Paths();
    SdlBackendOptions backendOptions;
    backendOptions.artDirectory = (paths.assetsDir / "art").string();
    backendOptions.packageId = RUVI_PACKAGE_ID;
    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>(backendOptions);
    } catch (const std::runtime_error& error) {
        context.err << "ruvi: no window could be opened: " << error.what()
                    << "\nruvi: without a display, try: ruvi --headless --seconds 60 --autoplay --screenshot shot.png\n";
        return 1;
    }
    GameSession session(paths, context.options.lang, *backend);
    session.GetEngine().Run();
    return 0;
}

}  // namespace

void AddPlayOptions(CLI::App& app, PlayOptions& options) {
    app.add_flag("--headless", options.headless, "Play without a window (a fixed 60 Hz step)");
    app.add_option("--seconds", options.seconds, "Game seconds to play headless")
        ->check(CLI::PositiveNumber);
    app.add_flag("--autoplay", options.autoplay, "Let the bot play the headless run");
    app.add_option("--seed", options.seed, "Seed of the headless run's random draws");
    app.add_option("--screenshot", options.screenshot, "Save a PNG of the last headless frame");
}

int RunPlay(const CommandContext& context, const PlayOptions& options) {
    try {
        return options.headless ? PlayHeadless(context, options) : PlayInWindow(context);
    } catch (const GameStartError& error) {
        return ReportStartError(error, context.err);
    } catch (const std::exception& error) {
        // A save that cannot be read or written, or SDL failing: say so rather than abort.
        context.err << "ruvi: the game stopped: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace ruvi
