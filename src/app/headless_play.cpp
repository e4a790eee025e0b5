/*
 * Plays one game with no window and turns its outcome into an exit code. Scripts and recordings
 * are checked before a session exists, so bad input ends the run with code 2 and no game started.
 * The headless backend may then be wrapped by a recorder or a replayer, and the session sees only
 * the outermost one, with the clock that belongs to it. A frame loop runs until time, script,
 * engine or signal ends it. After the loop the order is save, screenshot, summary, exit code.
 */
#include "app/headless_play.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <limits>
#include <optional>

#include "app/autoplay_bot.h"
#include "app/game_session.h"
#include "app/output_file_check.h"
#include "app/play_command.h"
#include "app/recorded_run.h"
#include "app/recording_backend.h"
#include "app/replay_backend.h"
#include "app/run_stats.h"
#include "app/run_summary.h"
#include "app/script_runner.h"
#include "app/stop_signal.h"
#include "platform/headless/headless_backend.h"

namespace ruvi {

namespace {

// The returned reference points into the session's scene, so it must not be used after the session
// is gone.
RunStats& AddRunStats(GameSession& session) {
    GameObject& object = session.GetScene().CreateObject(
        "RunStats", nullptr, [&](GameObject& o) { o.AddComponent<RunStats>().playerState = &session.State(); });
    return *object.GetComponent<RunStats>();
}

const char* SignalName(int signal) {
    return signal == SIGINT ? "Ctrl-C (SIGINT)" : "SIGTERM";
}

}  // namespace

int PlayHeadless(const CommandContext& context, const PlayOptions& options) {
    std::optional<GameScript> script;
    std::unique_ptr<ReplaySetup> replay;
    try {
        if (!options.script.empty()) {
            script = ReadGameScript(options.script);
            const std::filesystem::path data = ProtectedDataFolder(context.Paths().dataDir);
            // Every screenshot path is checked up front, so that a bad one is found now and not in
            // the middle of a long run.
            for (const ScriptLine& line : script->lines) {
                if (line.kind != ScriptLine::Kind::Screenshot) continue;
                CheckOutputFile(line.text, fmt::format("{}:{}: screenshot", options.script, line.line), ".png", data);
            }
        }
        if (!options.replay.empty()) replay = PrepareReplay(options.replay, context);
    } catch (const ScriptError& error) {
        context.err << "ruvi: the script cannot run:\n" << error.what() << "\n";
        return 2;
    } catch (const RecordError& error) {
        context.err << "ruvi: the recording cannot be replayed: " << error.what() << "\n";
        return 2;
    }
    // A replay brings its own folders, language, seed and window size, so that the game starts
    // from the recorded conditions and not from this command line's.
    const AppPaths paths = replay ? replay->paths : context.Paths();
    const std::string lang = replay ? replay->recording.header.lang : context.options.lang;
    HeadlessOptions backendOptions;
    backendOptions.artDirectory = (paths.assetsDir / "art").string();
    backendOptions.packageId = RUVI_PACKAGE_ID;
    backendOptions.seed = replay ? replay->recording.header.seed : options.seed;
    if (replay) {
        backendOptions.width = replay->recording.header.width;
        backendOptions.height = replay->recording.header.height;
    }
    HeadlessBackend backend(backendOptions);

    // The session keeps references to the backend and the clock, so these are declared before it
    // and are destroyed after it.
    std::unique_ptr<RecordSetup> record;
    std::optional<RecordingBackend> recording;
    std::optional<ReplayBackend> replaying;
    IBackend* played = &backend;
    IClock* clock = nullptr;
    if (!options.record.empty()) {
        record = StartRecording(options.record, ResolvedDataFolder(paths), lang, backendOptions.seed,
                                backendOptions.width, backendOptions.height);
        played = &recording.emplace(backend, *record->writer, record->clock);
        clock = &record->clock;
    } else if (replay) {
        played = &replaying.emplace(backend, replay->recording, replay->clock, false);
        clock = &replay->clock;
    }

    GameSession session(paths, lang, *played, clock);
    RunStats& stats = AddRunStats(session);
    std::optional<AutoplayBot> bot;
    if (options.autoplay) bot.emplace(session);
    std::optional<ScriptRunner> runner;
    // The script is given the inner headless backend, not the wrapper in `played`; the bot's
    // pointer comes from there too.
    if (script) runner.emplace(*script, session, backend, context.out, context.err);
    // A script or a replay lasts as long as it does, unless --seconds cuts it short.
    const bool runsToItsEnd = replay || (script && !options.secondsGiven);
    // Infinity less the loop's small margin is still infinity, so the time test never ends such a
    // run.
    const double seconds = runsToItsEnd ? std::numeric_limits<double>::infinity() : options.seconds;

    const StopSignal stop;
    const auto wallStart = std::chrono::steady_clock::now();
    RunSummary summary;
    Engine& engine = session.GetEngine();
    // The margin absorbs rounding in the summed frame times: a sum of 9.9999999 counts as 10
    // seconds and no extra frame runs. The signal is looked at between frames only, so a frame is
    // never cut in half.
    while (summary.gameSeconds < seconds - 1e-6 && stop.Caught() == 0) {
        if (bot) bot->BeforeFrame(backend.Pointer());
        if (runner && !runner->BeforeFrame()) break;
        // A frame that the engine refuses is left out of both the time and the frame count.
        if (!engine.RunFrame()) break;
        summary.gameSeconds += session.GetScene().Time().unscaledDeltaTime;
        ++summary.frames;
    }
    // Saving comes before the screenshot, whose failure returns early.
    session.SaveNow();
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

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
    // A signal outranks failed script lines. SIGINT is 2 and gives 130; SIGTERM is 15 and gives
    // 143.
    if (const int signal = stop.Caught(); signal != 0) {
        context.err << "ruvi: stopped by " << SignalName(signal) << " after " << summary.frames
                    << " frames; the progress so far is saved\n";
        return 128 + signal;
    }
    if (runner && runner->Failures() > 0) {
        context.err << "ruvi: " << runner->Failures() << " line(s) of the script failed\n";
        return 1;
    }
    return 0;
}

}  // namespace ruvi
