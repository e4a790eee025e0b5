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
#include "platform/scoped_env.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;
using test::RunResult;
using test::RunRuvi;

// Reads in binary and keys by relative path, so two snapshots are equal only when no file was
// added, removed or changed by a single byte.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// The table holds one command line for each way an output path can reach a save: directly, through
// "..", through links, through a script, and into the save of another game.
TEST(OutputInsideSave, EveryCommandThatWritesAFileRefusesOneInsideTheDataFolder) {
    const test::TempFolder outside;
    const fs::path data = outside / "DATA";
    const std::string d = data.string();
    // This first run creates the data folder and fills it, which gives the snapshots something to
    // guard and the hard link below a prefs.json to point at.
    ASSERT_EQ(RunRuvi({"--headless", "--seconds", "2", "--data-dir", d}).code, 0);
    // Links from outside: one to a file of the save that is not there yet, one to a file that is.
    fs::create_symlink(data / "purchases.json", outside / "owed.jsonl");
    // A hard link is a second name for the same file and has no target path to resolve. Comparing
    // paths cannot reveal it, so a refusal here has to come from the identity of the file.
    fs::create_hard_link(data / "prefs.json", outside / "prefs-copy.jsonl");
    // The script itself lies outside the save; only the screenshot it asks for lands inside. To
    // refuse this before the run, the command has to read the script's lines first.
    outside.Write("shots.txt", "wait 1\nscreenshot " + d + "/prefs.png\n");
    // Another game's save, which this run does not play on.
    const std::string other = (outside / "OTHER").string();
    // This folder is never passed as --data-dir again below, so the last two commands are refused
    // only if a save is recognised by what the folder holds.
    ASSERT_EQ(RunRuvi({"--headless", "--seconds", "1", "--data-dir", other}).code, 0);
    // Some targets do not exist yet, such as backup-old and plots, so the check cannot depend on
    // the output's own folder being there. The path with "/../DATA/" leads back into the data
    // folder and must be resolved before it is compared.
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
        {"gallery", d + "/pictures", "--data-dir", d},
        {"--headless", "--seconds", "1", "--record", other + "/game.jsonl", "--data-dir", d},
        {"gallery", other, "--data-dir", d},
    };
    // Both snapshots are taken after the setup runs, because those runs write to the folders
    // themselves.
    const auto before = Snapshot(data);
    const auto otherBefore = Snapshot(other);
    for (const auto& args : commands) {
        std::string line;
        for (const std::string& arg : args) line += arg + " ";
        SCOPED_TRACE(line);
        const RunResult run = RunRuvi(args);
        EXPECT_NE(run.code, 0);
        // The message names the folder that would be written into, not the one being played on.
        // Only the commands whose output goes to the other save mention it, so finding its path in
        // the line is enough to choose.
        const std::string folder = line.find(other) != std::string::npos ? other : d;
        EXPECT_NE(run.err.find(": is inside the data folder " + folder + ", where it could overwrite the player's save"),
                  std::string::npos)
            << run.err;
        // A nonzero exit alone would also fit a run that played and then failed to write, so the
        // summary of a played run must be missing too.
        EXPECT_EQ(run.out.find("game seconds:"), std::string::npos) << "nothing ran";
        EXPECT_EQ(Snapshot(data), before);
        EXPECT_EQ(Snapshot(other), otherBefore);
    }
    // Recording through the symbolic link would have created this file, since opening a dangling
    // link for writing makes its target.
    EXPECT_FALSE(fs::exists(data / "purchases.json"));
}

// The settings and logs live beside the save, in the player's settings and log folders: no
// output lands there either, whether the run plays on the player's own save or on a --data-dir.
TEST(OutputInsideSave, NoCommandWritesIntoTheSettingsOrTheLogFolder) {
    // Takes the same approach to the two folders beside the save, with the message differing by
    // folder: settings for one, logs for the other.
    const test::TempFolder home;
    // The cases without --data-dir find their folders through the environment, so all four
    // variables point into the temporary home; otherwise those runs would work on the folders of
    // whoever runs the tests.
    const test::ScopedEnv homeEnv("HOME", home.Path().c_str());
    const test::ScopedEnv dataEnv("XDG_DATA_HOME", (home / "share").c_str());
    const test::ScopedEnv configEnv("XDG_CONFIG_HOME", (home / "config").c_str());
    const test::ScopedEnv stateEnv("XDG_STATE_HOME", (home / "state").c_str());
    const fs::path config = home / "config" / "ruvi-re-zure";
    const fs::path state = home / "state" / "ruvi-re-zure";
    fs::create_directories(config);
    fs::create_directories(state);
    home.Write("config/ruvi-re-zure/social.json", R"({"loggedIn": true})");
    home.Write("config/ruvi-re-zure/remote_settings.json", R"({"max_chests": 6})");
    home.Write("state/ruvi-re-zure/appmetrica.jsonl", "{\"event\":\"rate\"}\n");
    // Gives social.json a second name outside the settings folder, for the case that records to
    // login.jsonl.
    fs::create_hard_link(config / "social.json", home / "login.jsonl");
    const std::string c = config.string();
    const std::string s = state.string();
    // Nothing creates this folder beforehand. The cases that name it show that the settings and
    // log folders are protected even when the save is elsewhere.
    const std::string d = (home / "DATA").string();
    const std::string settings = ": is inside the settings folder " + c + ", where it could overwrite the player's settings";
    const std::string logs = ": is inside the log folder " + s + ", where it could overwrite the game's logs";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--headless", "--seconds", "1", "--record", c + "/social.json"}, settings},
        {{"--headless", "--seconds", "1", "--record", c + "/window.json"}, settings},
        {{"--headless", "--seconds", "1", "--record", c + "/remote_settings.json", "--data-dir", d}, settings},
        {{"--headless", "--seconds", "1", "--record", (home / "login.jsonl").string(), "--data-dir", d}, settings},
        {{"--headless", "--seconds", "1", "--record", s + "/appmetrica.jsonl"}, logs},
        {{"--headless", "--seconds", "1", "--screenshot", c + "/shot.png"}, settings},
        {{"save", "export", c + "/save.json"}, settings},
        {{"save", "export", s + "/save.json", "--data-dir", d}, logs},
        {{"sim", "--hours", "1", "--report", s + "/plots"}, logs},
        {{"gallery", c}, settings},
    };
    const auto configBefore = Snapshot(config);
    const auto stateBefore = Snapshot(state);
    for (const auto& [args, message] : cases) {
        std::string line;
        for (const std::string& arg : args) line += arg + " ";
        SCOPED_TRACE(line);
        const RunResult run = RunRuvi(args);
        EXPECT_NE(run.code, 0);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(Snapshot(config), configBefore);
        EXPECT_EQ(Snapshot(state), stateBefore);
    }
}

}  // namespace
}  // namespace ruvi
