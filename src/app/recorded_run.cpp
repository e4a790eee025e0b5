/*
 * Sets up both ends of a recorded game. Starting a recording takes the real time as the game
 * clock, exports the current save into the header and opens the writer; preparing a replay reads
 * that header back, sets the same start time, settles on an empty folder and imports the save into
 * it. The save goes through the ordinary export and import, each time by way of a passing file. In
 * both setups the clock must be set before it is used, by the header's start time in one and by
 * the import in the other.
 */
#include "app/recorded_run.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <sstream>

#include "app/command.h"
#include "app/save_commands.h"
#include "platform/services/system_clock.h"
#include "platform/services/utc_time.h"
#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/data_folder.h"
#include "platform/stores/json_object_file.h"

namespace ruvi {

namespace fs = std::filesystem;

namespace {

// The save of `dataFolder` as `ruvi save export` writes it, or null (with a warning) when it
// cannot be exported as it is (a broken file): the replay then starts from an empty save.
nlohmann::json SaveAtStart(const fs::path& dataFolder, const fs::path& recordFile) {
    // The export writes to a file, so it goes beside the recording and is read back: run.jsonl
    // gives run.jsonl.save-tmp.
    const fs::path scratch = recordFile.string() + ".save-tmp";
    std::ostringstream quiet;
    try {
        ExportSave(dataFolder, scratch, SharedSystemClock(), quiet);
        JsonObjectFile read = ReadJsonObjectFile(scratch, input_limits::MAX_SAVE_FILE_BYTES);
        fs::remove(scratch);
        return read.object;
    } catch (const std::exception& e) {
        // The form with an error code does not throw, so a scratch file that was never made or
        // cannot be removed does not stop the recording.
        std::error_code ignored;
        fs::remove(scratch, ignored);
        spdlog::warn("the save is not in the recording ({}); its replay starts from a new save", e.what());
        return nullptr;
    }
}

// False for a plain file and for a folder that cannot be read, so PrepareReplay refuses both once
// they exist.
bool IsEmptyFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error) && fs::is_empty(folder, error);
}

// create_directories returns false for a folder that is already there, so a name in use is passed
// over and the counter gives the next one.
fs::path NewTempFolder() {
    static std::atomic<int> counter{0};
    for (;;) {
        const fs::path folder =
            fs::temp_directory_path() /
            fmt::format("ruvi-replay-{}-{}-{}", getpid(), FormatUtcStamp(SystemClock().UtcNow()), counter++);
        if (fs::create_directories(folder)) return folder;
    }
}

}  // namespace

fs::path ResolvedDataFolder(const AppPaths& paths) {
    if (paths.dataDir.empty()) return DefaultDataFolder();
    PrepareDataFolder(paths.dataDir);
    return paths.dataDir;
}

std::uint32_t FreshSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Folds the high half of the tick count into the low half before cutting to 32 bits:
    // 0x500000003 gives 3 ^ 5 = 6.
    const auto seed = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
    return seed != 0 ? seed : 1;
}

std::unique_ptr<RecordSetup> StartRecording(const fs::path& file, const fs::path& dataFolder, const std::string& lang,
                                            std::uint32_t seed, int width, int height) {
    auto setup = std::make_unique<RecordSetup>();
    setup->clock.Set(SystemClock().UtcNow());
    RecordHeader header;
    header.version = RUVI_VERSION;
    header.seed = seed;
    header.width = width;
    header.height = height;
    header.lang = lang;
    header.startUtc = FormatUtcTime(setup->clock.UtcNow());
    header.save = SaveAtStart(dataFolder, file);
    setup->writer = std::make_unique<InputRecordWriter>(file, header);
    return setup;
}

std::unique_ptr<ReplaySetup> PrepareReplay(const fs::path& file, const CommandContext& context) {
    auto setup = std::make_unique<ReplaySetup>();
    setup->recording = ReadInputRecording(file);
    const RecordHeader& header = setup->recording.header;
    if (header.version != RUVI_VERSION) {
        spdlog::warn("{} was recorded by version {}; this is {}, so the replay may go differently", file.string(),
                     header.version, RUVI_VERSION);
    }
    try {
        setup->clock.Set(ParseUtcTime(header.startUtc));
    } catch (const std::exception& e) {
        throw RecordError(fmt::format("{}:1: \"start\": {}", file.string(), e.what()));
    }
    setup->paths = context.Paths();
    fs::path folder = setup->paths.dataDir;
    std::error_code error;
    if (folder.empty()) {
        folder = NewTempFolder();
    } else if (fs::exists(folder, error) && !IsEmptyFolder(folder)) {
        throw std::runtime_error(fmt::format(
            "--data-dir {}: a replay plays on a new save, and this folder holds something; give an empty or new folder",
            folder.string()));
    }
    PrepareDataFolder(folder);
    // The game must open the folder chosen here, which differs from the one in the context when a
    // temporary one was made.
    setup->paths.dataDir = folder;
    if (!header.save.is_null()) {
        const fs::path saveFile = folder / "recorded-save.json";
        WriteFileAtomically(saveFile, header.save.dump(2) + "\n");
        std::ostringstream quiet;
        try {
            ImportSave(folder, saveFile, setup->clock, quiet);
        } catch (const std::exception& e) {
            // The message points at the recording's header line, since the file that was imported
            // is only a copy taken from it.
            throw RecordError(fmt::format("{}:1: \"save\": {}", file.string(), e.what()));
        }
        fs::remove(saveFile);
    }
    context.err << "ruvi: replaying " << file.string() << " (" << setup->recording.frames.size()
                << " frames) on the data folder " << folder.string() << "\n";
    return setup;
}

}  // namespace ruvi
