/*
 * Exercises PrepareMachineFolders on real temporary folders. The first test points HOME and the
 * XDG variables into one folder and plants older files in another, so the call has something to
 * move; the second names a data folder in AppPaths and expects settings, logs and screenshots to
 * stay under it. Both look at the disk afterwards, not only at the returned paths.
 */
#include "app/machine_folders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/scoped_env.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

using test::ScopedEnv;
using test::TempFolder;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MachineFolders, SettingsAndLogsMoveOnceFromAnOlderDataFolderAndNothingIsOverwritten) {
    TempFolder home;
    const std::string config = (home / "cfg").string();
    const std::string state = (home / "st").string();
    ScopedEnv homeEnv("HOME", home.Path().c_str());
    ScopedEnv configEnv("XDG_CONFIG_HOME", config.c_str());
    ScopedEnv stateEnv("XDG_STATE_HOME", state.c_str());
    TempFolder data;
    // The four files cover four outcomes: ads.json goes to the settings, appmetrica.jsonl to the
    // logs, pearlResource.json stays as part of the save, and window.json meets a copy already at
    // its destination.
    data.Write("ads.json", R"({"fillRate": 1})");
    data.Write("window.json", "{}");
    data.Write("appmetrica.jsonl", "{\"event\":\"rate\"}\n");
    data.Write("pearlResource.json", R"({"pearlResource": 5})");
    std::filesystem::create_directories(home / "cfg" / "ruvi-re-zure");
    std::ofstream(home / "cfg" / "ruvi-re-zure" / "window.json") << R"({"width": 600})";

    const MachineFolders folders = PrepareMachineFolders(AppPaths{}, data.Path());
    EXPECT_EQ(folders.config, home / "cfg" / "ruvi-re-zure");
    EXPECT_EQ(folders.state, home / "st" / "ruvi-re-zure");
    EXPECT_EQ(folders.screenshots, home / "Pictures" / "Ruvi Re Zure") << "no pictures folder set up: ~/Pictures";
    EXPECT_EQ(ReadFile(folders.config / "ads.json"), R"({"fillRate": 1})");
    EXPECT_EQ(ReadFile(folders.state / "appmetrica.jsonl"), "{\"event\":\"rate\"}\n");
    EXPECT_EQ(ReadFile(folders.config / "window.json"), R"({"width": 600})")
        << "the one already in the settings folder wins";
    // The whole set of names is compared, so a leftover copy of a moved file fails too.
    // window.json is still here because its move would have overwritten the newer one.
    EXPECT_EQ(data.Names(), (std::set<std::string>{"pearlResource.json", "window.json"}))
        << "the save stays, the moved ones go";
}

TEST(MachineFolders, ADataDirKeepsEverythingInItsOneFolder) {
    TempFolder data;
    AppPaths paths;
    paths.dataDir = data.Path();
    data.Write("ads.json", "{}");
    const MachineFolders folders = PrepareMachineFolders(paths, data.Path());
    EXPECT_EQ(folders.config, data.Path());
    EXPECT_EQ(folders.state, data.Path());
    EXPECT_EQ(folders.screenshots, data / "screenshots");
    EXPECT_TRUE(data.Names().count("ads.json"));
}

}  // namespace
}  // namespace ruvi
