#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/app_paths.h"
#include "app/input_record.h"
#include "platform/services/manual_clock.h"

namespace ruvi {

struct CommandContext;

// The pieces a recorded game adds around its backend: the writer, with the header written (the
// seed, the window, the language, the start time and the save as it was), and the game clock,
// which runs with the frames from the real time at the start.
struct RecordSetup {
    ManualClock clock;
    std::unique_ptr<InputRecordWriter> writer;
};

// Throws std::runtime_error naming the file when the recording cannot be started.
std::unique_ptr<RecordSetup> StartRecording(const std::filesystem::path& file, const std::filesystem::path& dataFolder,
                                            const std::string& lang, std::uint32_t seed, int width, int height);

// What a replay plays on: the recording, the data folder it plays in (the one asked for when it is
// empty or new, else a new folder in the temporary folder) holding the recorded save, and the
// game clock from the recorded start.
struct ReplaySetup {
    InputRecording recording;
    AppPaths paths;
    ManualClock clock;
};

// Reads the recording and readies its data folder, saying where on `out`. Throws RecordError for
// a recording that cannot be played, and std::runtime_error when the folder cannot be used
// (it never plays over a folder that holds anything).
std::unique_ptr<ReplaySetup> PrepareReplay(const std::filesystem::path& file, const CommandContext& context);

// The data folder a game will use: --data-dir when given, else the default one (made if missing).
std::filesystem::path ResolvedDataFolder(const AppPaths& paths);

// A seed for a window game that must be known (to record it): from the clock, never 0.
std::uint32_t FreshSeed();

}  // namespace ruvi
