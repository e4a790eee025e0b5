/*
 * Gives tests a player state that saves to real files in its own temporary folder. Restart drops
 * the objects in memory and builds them again from what is on disk, while the remaining methods
 * read, replace or count the files directly, without going through the state.
 */
#include "file_world.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "platform/stores/in_memory_preference_store.h"
#include "test_world.h"

namespace ruvi::test {

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ruvi-save-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so the pattern has to be a
    // modifiable string.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

}  // namespace

FileWorld::FileWorld() : folder(MakeTemporaryFolder()), config(std::make_unique<GlobalConfig>()) {
    // The config must be filled before Restart, which hands it to the new state.
    FillSmallConfig(*config);
    Restart();
}

FileWorld::~FileWorld() {
    // Users go before what they use: the state holds pointers to both stores, and the stores are
    // built on the store folder. The directory is deleted last, with an error code so that the
    // destructor does not throw.
    state.reset();
    preferences.reset();
    saveStore.reset();
    storeFolder.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Releases the old objects first, because a plain assignment would create the new store folder
// while the old one was still alive. Settings, random source and clock are not rebuilt and carry
// over.
void FileWorld::Restart() {
    state.reset();
    preferences.reset();
    saveStore.reset();
    storeFolder.reset();
    storeFolder = std::make_unique<StoreFolder>(folder, clock, *files);
    saveStore = std::make_unique<FileSaveStore>(*storeFolder);
    preferences = std::make_unique<FilePreferenceStore>(*storeFolder);
    state = std::make_unique<PlayerState>(
        *config, StateServices{saveStore.get(), preferences.get(), &settings, &random, &clock});
}

std::map<std::string, std::string> FileWorld::Snapshot() const {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        found[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return found;
}

void FileWorld::Reset(const std::map<std::string, std::string>& held) const {
    // Clears the folder first, so that files absent from the given snapshot do not linger.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : held) WriteFile(name, bytes);
}

void FileWorld::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool FileWorld::HasFile(const std::string& name) const {
    return std::filesystem::exists(folder / name);
}

nlohmann::json FileWorld::ReadJson(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    // Does not end the function: with a missing file the parse below fails too, and the caller
    // gets a null value.
    EXPECT_TRUE(in) << name << " is missing";
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        ADD_FAILURE() << name << ": " << e.what();
        return nullptr;
    }
}

double FileWorld::MoneyOnDisk() const {
    // With no preference file yet, the money counts as 0 and no failure is recorded.
    if (!HasFile(FilePreferenceStore::FILE_NAME)) return 0;
    const InMemoryPreferenceStore prefs(ReadJson(FilePreferenceStore::FILE_NAME));
    return PlayerState::LoadDouble(prefs, PlayerState::MAIN_RESOURCE_LOW_NAME, PlayerState::MAIN_RESOURCE_HI_NAME);
}

int FileWorld::CountFilesContaining(const std::string& fragment) const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(fragment) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace ruvi::test
