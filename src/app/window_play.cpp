/*
 * Plays the game in a desktop window, from the choice of paths and language to the end of the
 * engine's run. A requested replay is prepared first, because its recording supplies the paths,
 * language, seed and window size. The SDL backend is opened next, and a recording or replaying
 * wrapper may then stand between it and the game session. The result is 2 when the replay cannot
 * be prepared, 1 when no window opens and 0 once the run ends.
 */
#include "app/window_play.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <optional>

#include "app/game_session.h"
#include "app/play_command.h"
#include "app/recorded_run.h"
#include "app/recording_backend.h"
#include "app/replay_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "app/machine_folders.h"
#include "platform/stores/data_folder.h"
#include "platform/stores/data_folder_lock.h"
#include "platform/stores/window_placement_file.h"

namespace ruvi {

namespace {

// A --data-dir keeps everything of its runs, the decoded pictures too; the player's own game
// keeps them with the system's caches.
std::filesystem::path PictureCacheFolder(const AppPaths& paths, const std::filesystem::path& dataFolder) {
    constexpr const char* FOLDER = "picture-cache";
    if (!paths.dataDir.empty()) return dataFolder / FOLDER;
    try {
        return DefaultCacheFolder() / FOLDER;
    } catch (const std::runtime_error& error) {
        spdlog::info("{}; pictures are decoded anew at each start", error.what());
        // Having no cache folder does not stop the game: the empty path goes on to the backend as
        // its picture cache.
        return {};
    }
}

}  // namespace

int PlayInWindow(const CommandContext& context, const PlayOptions& options) {
    // Empty unless a replay is asked for. Declared this early because the session uses its clock
    // through a pointer until the run ends.
    std::unique_ptr<ReplaySetup> replay;
    try {
        if (!options.replay.empty()) replay = PrepareReplay(options.replay, context);
    } catch (const RecordError& error) {
        context.err << "ruvi: the recording cannot be replayed: " << error.what() << "\n";
        return 2;
    }
    const AppPaths paths = replay ? replay->paths : context.Paths();
    const std::string lang = replay ? replay->recording.header.lang : context.options.lang;
    const std::filesystem::path dataFolder = ResolvedDataFolder(paths);
    // A second game on this save stops before its window opens, so it cannot write the window's
    // place either; the game session holds the lock for the run.
    { const DataFolderLock free(dataFolder); }
    const MachineFolders machine = PrepareMachineFolders(paths, dataFolder);
    SdlBackendOptions backendOptions;
    backendOptions.artDirectory = (paths.assetsDir / "art").string();
    backendOptions.packageId = RUVI_PACKAGE_ID;
    backendOptions.pictureCache = PictureCacheFolder(paths, dataFolder);
    if (replay) {
        // The recorded window, not the remembered one: the same view of the game.
        backendOptions.seed = replay->recording.header.seed;
        backendOptions.width = replay->recording.header.width;
        backendOptions.height = replay->recording.header.height;
    } else {
        backendOptions.placementFile = machine.config / WindowPlacement::FILE_NAME;
        // Drawn before the backend is built, so that the backend and StartRecording below get the
        // same seed.
        if (!options.record.empty()) backendOptions.seed = FreshSeed();
    }
    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>(backendOptions);
    } catch (const std::runtime_error& error) {
        context.err
            << "ruvi: no window could be opened: " << error.what()
            << "\nruvi: without a display, try: ruvi --headless --seconds 60 --autoplay --screenshot shot.png\n";
        return 1;
    }

    // Declared before the session, so they are destroyed after it, and after the backend, which
    // the wrappers stand in front of.
    std::unique_ptr<RecordSetup> record;
    std::optional<RecordingBackend> recording;
    std::optional<ReplayBackend> replaying;
    IBackend* played = backend.get();
    IClock* clock = nullptr;
    if (!options.record.empty()) {
        // The recorded size is that of the window actually opened, so recording can start only
        // once the backend exists.
        record = StartRecording(options.record, dataFolder, lang, backendOptions.seed, backend->Renderer().PixelWidth(),
                                backend->Renderer().PixelHeight());
        played = &recording.emplace(*backend, *record->writer, record->clock);
        clock = &record->clock;
    } else if (replay) {
        played = &replaying.emplace(*backend, replay->recording, replay->clock, true);
        clock = &replay->clock;
    }
    GameSession session(paths, lang, *played, clock);
    session.GetEngine().Run();
    return 0;
}

}  // namespace ruvi
