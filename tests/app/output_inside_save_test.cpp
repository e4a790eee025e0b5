// No command writes a file the player names into the data folder: written there it could
// replace a file of the save. Each is refused before it runs, with one message, and the folder
// stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/run_ruvi.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;
using test::RunResult;
using test::RunRuvi;

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

TEST(OutputInsideSave, EveryCommandThatWritesAFileRefusesOneInsideTheDataFolder) {
    const test::TempFolder outside;
    const fs::path data = outside / "DATA";
    const std::string d = data.string();
    ASSERT_EQ(RunRuvi({"--headless", "--seconds", "2", "--data-dir", d}).code, 0);
    // Links from outside: one to a file of the save that is not there yet, one to a file that is.
    fs::create_symlink(data / "purchases.json", outside / "owed.jsonl");
    fs::create_hard_link(data / "prefs.json", outside / "prefs-copy.jsonl");
    outside.Write("shots.txt", "wait 1\nscreenshot " + d + "/prefs.png\n");
    const std::vector<std::vector<std::string>> commands = {
        {"--headless", "--seconds", "1", "--record", d + "/prefs.json", "--data-dir", d},
        {"--headless", "--seconds", "1", "--record", d + "/pearlResource.json", "--data-dir", d},
        {"--headless", "--seconds", "1", "--record", d + "/../DATA/game.jsonl", "--data-dir", d},
        {"--headless", "--seconds", "1", "--record", (outside / "owed.jsonl").string(), "--data-dir", d},
        {"--headless", "--seconds", "1", "--record", (outside / "prefs-copy.jsonl").string(), "--data-dir", d},
        {"--headless", "--seconds", "1", "--screenshot", d + "/shot.png", "--data-dir", d},
        {"--headless", "--seconds", "1", "--script", (outside / "shots.txt").string(), "--data-dir", d},
        {"save", "export", d + "/prefs.json", "--data-dir", d},
        {"save", "export", d + "/backup-old/save.json", "--data-dir", d},
        {"sim", "--hours", "1", "--report", d, "--data-dir", d},
        {"sim", "--hours", "1", "--report", d + "/plots", "--data-dir", d},
    };
    const auto before = Snapshot(data);
    for (const auto& args : commands) {
        std::string line;
        for (const std::string& arg : args) line += arg + " ";
        SCOPED_TRACE(line);
        const RunResult run = RunRuvi(args);
        EXPECT_NE(run.code, 0);
        EXPECT_NE(run.err.find(": is inside the data folder " + d + ", where it could overwrite the player's save"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find("game seconds:"), std::string::npos) << "nothing ran";
        EXPECT_EQ(Snapshot(data), before);
    }
    EXPECT_FALSE(fs::exists(data / "purchases.json"));
}

}  // namespace
}  // namespace ruvi
