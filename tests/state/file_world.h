#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/in_memory_remote_settings.h"
#include "platform/services/manual_clock.h"
#include "platform/stores/file_preference_store.h"
#include "platform/stores/file_save_store.h"
#include "scripted_random.h"
#include "state/player_state.h"

namespace ruvi::test {

// The small world of test_world.h on the real file stores, in a fresh temporary folder that is
// removed afterwards. Restart() builds new stores and a new state over the same folder, as the
// next run of the game would; nothing is restored until the test calls RestoreState.
class FileWorld {
public:
    FileWorld();
    ~FileWorld();
    FileWorld(const FileWorld&) = delete;
    FileWorld& operator=(const FileWorld&) = delete;

    void Restart();
    // Every file of the folder by name with its bytes.
    std::map<std::string, std::string> Snapshot() const;
    // Makes the folder hold exactly `files`.
    void Reset(const std::map<std::string, std::string>& held) const;

    // Plants raw bytes as a file of the data folder.
    void WriteFile(const std::string& name, const std::string& bytes) const;
    bool HasFile(const std::string& name) const;
    // The file on disk parsed as JSON (the test fails on unparsable text).
    nlohmann::json ReadJson(const std::string& name) const;
    // The money "prefs.json" holds on disk (0 without the file).
    double MoneyOnDisk() const;
    // Files in the data folder whose name contains `fragment` (".corrupt-" …).
    int CountFilesContaining(const std::string& fragment) const;

    std::filesystem::path folder;
    // What the next Restart opens the folder through (a test may plant faults in it).
    IFileSystem* files = &RealFileSystem();
    std::unique_ptr<GlobalConfig> config;
    InMemoryRemoteSettings settings;
    ScriptedRandom random;
    ManualClock clock;
    std::unique_ptr<StoreFolder> storeFolder;
    std::unique_ptr<FileSaveStore> saveStore;
    std::unique_ptr<FilePreferenceStore> preferences;
    std::unique_ptr<PlayerState> state;
};

}  // namespace ruvi::test
