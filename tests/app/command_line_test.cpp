/*
 * Runs the game's command line through RunRuvi and checks the exit code and the captured output
 * and error text; the AppPaths tests call the path functions directly. Tests that need altered
 * data edit a CopiedData and pass its folders as options, which leaves the source tree untouched.
 * The exit codes expected are 0 for success, 1 for a game that could not start or had to stop, and
 * 2 for a usage error.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/app_paths.h"
#include "app/run_ruvi.h"
#include "platform/stores/data_folder_lock.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

// The content and assets folders are copied from below this path, and it also serves as a root
// that does have content.
const fs::path SOURCE_DIR = RUVI_SOURCE_DIR;

using test::RunResult;
using test::RunRuvi;

// A copy of the shipped content and assets in a temporary folder, removed at the end.
class CopiedData {
public:
    // The process id keeps test processes running side by side apart, and the counter keeps copies
    // within one process apart: ruvi-app-4711-0, then ruvi-app-4711-1.
    CopiedData() {
        static std::atomic<int> counter{0};
        root = fs::temp_directory_path() / ("ruvi-app-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // Process ids come round again, and fs::copy would fail on files left under the same name
        // by an earlier run.
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(SOURCE_DIR / "content", Content(), fs::copy_options::recursive);
        fs::copy(SOURCE_DIR / "assets", Assets(), fs::copy_options::recursive);
    }
    ~CopiedData() {
        // The error_code form does not throw on a failed removal; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path Content() const { return root / "my content"; }  // a blank in the name on purpose
    fs::path Assets() const { return root / "assets"; }

    // Replaces one value in a content file. The path is a JSON pointer with array positions
    // counted from 0, so /items/1/id is the second item's id; a last member that does not exist
    // would be added. It is const because only the file on disk changes.
    void SetInContent(const std::string& file, const std::string& path, const nlohmann::json& value) const {
        nlohmann::json json;
        {
            // The inner scope closes the file before it is opened again for writing.
            std::ifstream in(Content() / file);
            json = nlohmann::json::parse(in);
        }
        json[nlohmann::json::json_pointer(path)] = value;
        // The temporary stream ends with this statement, which flushes and closes the file before
        // a command reads it.
        std::ofstream(Content() / file) << json.dump(2);
    }

private:
    fs::path root;
};

// The number of fishes is fixed here and in the range 0..15 expected below, so adding a fish means
// changing both.
TEST(ValidateCommand, ShippedContentIsSound) {
    const RunResult run = RunRuvi({"validate"});
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("content OK: 16 fishes"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("localization OK"), std::string::npos) << run.out;
}

// Puts one fault into each of two files and expects both messages, so validation may not stop at
// the first.
TEST(ValidateCommand, ABrokenCopyFailsWithEveryMessage) {
    const CopiedData data;
    data.SetInContent("levels.json", "/levels/2/waves/0/goalFish", 40);
    data.SetInContent("items.json", "/items/1/id", 0);
    const RunResult run =
        RunRuvi({"--content", data.Content().string(), "--assets", data.Assets().string(), "validate"});
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.out.find("levels.json: /levels/2/waves/0/goalFish: fish index 40 is out of range: fishes.json "
                           "has 16 fishes (0..15)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("items.json: /items/1/id: id 0 is used again (first at /items/0); id must be unique\n"),
              std::string::npos)
        << run.out;
    // The total shows that the two edits cause no further messages, and the path that the blank in
    // the folder's name survives.
    EXPECT_NE(run.out.find("2 problems found (content: " + data.Content().string()), std::string::npos) << run.out;
}

TEST(ValidateCommand, TheCopiedFoldersAreTheOnesRead) {
    const CopiedData data;
    // The source tree still has this picture, so the failure shows that the copied assets were
    // read. The options follow the subcommand here and precede it in the second run.
    fs::remove(data.Assets() / "art" / "fish_03.svg");
    const RunResult run =
        RunRuvi({"validate", "--assets", data.Assets().string(), "--content", data.Content().string()});
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.out.find("fishes.json: /fishes/2/art: art \"fish_03\" is missing: no file " +
                           (data.Assets() / "art" / "fish_03.svg").string()),
              std::string::npos)
        << run.out;

    // Only the content is replaced now, so the art comes from the default assets, where fish_03 is
    // present.
    const RunResult sound = RunRuvi({"--content", data.Content().string(), "validate"});
    EXPECT_EQ(sound.code, 0) << sound.out;
    EXPECT_NE(sound.out.find(data.Content().string()), std::string::npos) << sound.out;
}

TEST(PlayCommand, TheGameRefusesBrokenContentWithTheSameMessages) {
    const CopiedData data;
    data.SetInContent("levels.json", "/levels/2/waves/0/goalFish", 40);
    // Lies inside the copy's root, so CopiedData removes it too; it is not created here, which
    // lets the last check prove that the game wrote no preferences.
    const fs::path save = data.Content().parent_path() / "save";
    // No subcommand means play; --headless and --seconds 1 bound the run should the game start
    // after all.
    const RunResult run = RunRuvi({"--content", data.Content().string(), "--assets", data.Assets().string(),
                                   "--data-dir", save.string(), "--headless", "--seconds", "1"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("the game cannot start"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("levels.json: /levels/2/waves/0/goalFish: fish index 40 is out of range"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(save / "prefs.json")) << "nothing is saved from a game that did not start";
}

TEST(PlayCommand, ASaveThatCannotBeReadStopsTheGameWithAMessage) {
    // Serves only for its temporary folder; the run itself uses the default content and assets.
    const CopiedData data;
    const fs::path save = data.Content().parent_path() / "save";
    // A directory cannot be read as a file by any user, whereas removed permissions would not stop
    // root.
    fs::create_directories(save / "prefs.json");  // a folder where the preferences belong
    const RunResult run = RunRuvi({"--data-dir", save.string(), "--headless", "--seconds", "1"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("ruvi: the game stopped: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("prefs.json"), std::string::npos) << run.err;
}

TEST(PlayCommand, ASecondGameOnTheSameSaveSaysSoAndLeavesItAlone) {
    const CopiedData data;
    const fs::path save = data.Content().parent_path() / "save";
    // Fills the save folder so that there is something to compare; if this run fails, the rest
    // would prove nothing, hence ASSERT.
    ASSERT_EQ(RunRuvi({"--data-dir", save.string(), "--headless", "--seconds", "1"}).code, 0);
    // Held by the test process itself until the test ends, which is why the message below must
    // name getpid().
    const DataFolderLock firstGame(save);
    std::map<std::string, fs::file_time_type> before;
    // Listed after the lock is taken, so whatever locking writes counts as before. Names with
    // write times reveal a file added, removed or rewritten.
    for (const auto& entry : fs::directory_iterator(save)) before[entry.path().filename()] = entry.last_write_time();
    const RunResult run = RunRuvi({"--data-dir", save.string(), "--headless", "--seconds", "5"});
    EXPECT_EQ(run.code, 1);
    // Compared whole, so nothing else may appear in the error text.
    EXPECT_EQ(run.err, "ruvi: another game is already playing on the save in " + save.string() + " (process " +
                           std::to_string(getpid()) + "); close it first\n");
    std::map<std::string, fs::file_time_type> after;
    for (const auto& entry : fs::directory_iterator(save)) after[entry.path().filename()] = entry.last_write_time();
    EXPECT_EQ(after, before);
}

TEST(ValidateCommand, LocalizationProblemsFailItToo) {
    const CopiedData data;
    std::ofstream(data.Assets() / "localization.json") << "{\"texts\": [";
    const RunResult run = RunRuvi({"--assets", data.Assets().string(), "validate"});
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.out.find("localization.json: 1:12: "), std::string::npos) << run.out;
}

TEST(ValidateCommand, ContentKeysWithoutTextAreReported) {
    const CopiedData data;
    // The file stays well formed; only the localization lacks this key, and one missing key must
    // be reported for both languages.
    data.SetInContent("fishes.json", "/fishes/0/fishName", "fishNobodyTranslated");
    const RunResult run = RunRuvi({"--content", data.Content().string(), "validate"});
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.out.find("fishes.json: /fishes/0/fishName: text key \"fishNobodyTranslated\" has no en-US text in "
                           "localization.json\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("has no ru-RU text"), std::string::npos) << run.out;
}

TEST(CommandLine, HelpListsTheCommandsAndOptions) {
    const RunResult run = RunRuvi({"--help"});
    EXPECT_EQ(run.code, 0);
    for (const char* word :
         {"validate", "save", "--content", "--lang", "--headless", "--autoplay", "--seed", "--screenshot"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word << "\n" << run.out;
    }
}

TEST(CommandLine, VersionIsPrintedAndExitsZero) {
    const RunResult run = RunRuvi({"--version"});
    EXPECT_EQ(run.code, 0) << run.err;
    // An exact match, so a stray log line in the output would fail it.
    EXPECT_EQ(run.out, std::string("ruvi ") + RUVI_VERSION + "\n");
}

// Covers a nested subcommand as well, save export, and matches the options together with the names
// of their values.
TEST(CommandLine, EverySubcommandsHelpListsTheGlobalOptions) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"validate", "--help"}, {"save", "export", "--help"}, {"reminders", "--help"}, {"sim", "--help"}}) {
        const RunResult run = RunRuvi(args);
        EXPECT_EQ(run.code, 0) << args.front();
        for (const char* option : {"Global options", "--data-dir DIR", "--lang LANG", "--log-level LEVEL"}) {
            EXPECT_NE(run.out.find(option), std::string::npos) << args.front() << ": " << option << "\n" << run.out;
        }
    }
}

// Each case pairs arguments with a part of the message they must cause: an unknown option, an
// unsupported language, a missing folder, a surplus argument, an option without its value, and two
// bad numbers. 1e30 reads as a number but exceeds the limit of 100000.
TEST(CommandLine, BadInputIsAUsageErrorOfOneLine) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--lang", "de-DE", "validate"}, "de-DE"},
        {{"--content", "/nonexistent/content", "validate"}, "/nonexistent/content"},
        {{"validate", "extra"}, "extra"},
        {{"--content"}, "--content"},
        {{"--headless", "--seconds", "x"}, "'x' is not a number of game seconds above 0 and at most 10000000"},
        {{"sim", "--hours", "1e30"}, "'1e30' is not a number of hours above 0 and at most 100000"},
    };
    for (const auto& c : cases) {
        const RunResult run = RunRuvi(c.args);
        EXPECT_EQ(run.code, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Together with the count of one newline below, this makes the pointer to --help the end
        // of the only line.
        EXPECT_NE(run.err.find("--help)\n"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Several cases name validate, which must not start when another argument is wrong.
        EXPECT_EQ(run.out.find("content OK"), std::string::npos) << "nothing ran for " << c.message;
    }
}

TEST(CommandLine, AcceptsBothLanguages) {
    for (const char* lang : {"en-US", "ru-RU"}) {
        const RunResult run = RunRuvi({"--lang", lang, "validate"});
        EXPECT_EQ(run.code, 0) << lang << run.err;
    }
}

TEST(AppPaths, TheFirstRootWithContentWins) {
    const CopiedData data;
    const fs::path empty = fs::temp_directory_path();
    const fs::path withContent = data.Content().parent_path();
    // The copy's folder is called "my content", while a root is recognised by a folder named
    // "content".
    fs::rename(data.Content(), withContent / "content");
    // The second and third candidates both have content, so the order decides between them.
    EXPECT_EQ(FindDataRoot({empty / "no-such-root", withContent, SOURCE_DIR}), withContent);
    // When no candidate has content the last one is returned, whether or not it exists.
    EXPECT_EQ(FindDataRoot({empty / "no-such-root", empty / "nor-this"}), empty / "nor-this");
}

TEST(AppPaths, GivenOptionsWinOverTheRoot) {
    AppOptions options;
    // A relative path must come back as given, not joined to the root; the localization file
    // follows the assets folder, while the content still comes from the root.
    options.assetsDir = "relative/assets";
    const AppPaths paths = ResolvePaths(options, "/opt/ruvi");
    EXPECT_EQ(paths.contentDir, fs::path("/opt/ruvi/content"));
    EXPECT_EQ(paths.assetsDir, fs::path("relative/assets"));
    EXPECT_EQ(paths.LocalizationFile(), fs::path("relative/assets/localization.json"));
    EXPECT_TRUE(paths.dataDir.empty());
}

TEST(AppPaths, TheDataNextToTheExecutableComesFirstAndTheSourceTreeNever) {
    const std::vector<fs::path> candidates = DataRootCandidates("/opt/games/bin/ruvi");
    ASSERT_EQ(candidates.size(), 2u);
    // Paths compare element by element without resolving "..", so a shortened /opt/games/share
    // form would not match.
    EXPECT_EQ(candidates.front(), fs::path("/opt/games/bin/../share/ruvi-re-zure"));
    EXPECT_EQ(candidates.back(), fs::path(RUVI_INSTALL_DATA_DIR));
    for (const fs::path& candidate : candidates) EXPECT_NE(candidate, SOURCE_DIR);
}

}  // namespace
}  // namespace ruvi
