/*
 * Tests showing, exporting and importing a save on real files in temporary folders. The fixture
 * plays a little on the real stores to get a save the game itself wrote; the tests then damage
 * files or write export documents by hand, run a command and read the folder back. Most of them
 * compare snapshots taken before and after, because show must only read and a refused import must
 * leave the old save as it was. The clock stands still, so backup names can be known in advance.
 */
#include "app/save_commands.h"

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/command_line.h"
#include "platform/services/in_memory_remote_settings.h"
#include "platform/services/manual_clock.h"
#include "platform/stores/file_preference_store.h"
#include "platform/stores/file_save_store.h"
#include "platform/stores/preference_flush.h"
#include "platform/faulty_file_system.h"
#include "platform/services/seeded_random_source.h"
#include "platform/stores/store_folder.h"
#include "state/content/content_loader.h"
#include "state/player_state.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// mkdtemp creates the folder and writes its unique name over the X's in the buffer, which is why
// the pattern is a writable string and is itself the result. Throwing on failure keeps a test from
// working in a folder that was not made for it.
fs::path MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "ruvi-save-cmd-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// A file that cannot be opened reads as an empty string. Comparing it with real content then
// fails, and parsing it as JSON throws.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content of the file. The folder has to exist already, since opening a file
// does not create one.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file under `folder` by relative path, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    // Folders get an entry with a fixed marker, so an empty backup folder left behind counts as a
    // change too.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        files[name] = entry.is_regular_file() ? ReadBytes(entry.path()) : "<folder>";
    }
    return files;
}

// Holds what the tests share: the real game content, empty remote settings, a clock that stands
// still, and the list of temporary folders to delete.
class SaveCommandsTest : public testing::Test {
protected:
    // The assertions guard the helper below, which takes the last upgrade, the first item and the
    // first chest without checking. A failure here keeps the test body from running.
    void SetUp() override {
        ContentLoadResult loaded = LoadContent(RUVI_SOURCE_DIR "/content", RUVI_SOURCE_DIR "/assets");
        ASSERT_TRUE(loaded.config) << (loaded.problems.empty() ? "" : loaded.problems[0].ToString());
        config = std::move(loaded.config);
        ASSERT_FALSE(config->upgrades.empty());
        ASSERT_FALSE(config->items.empty());
        ASSERT_GE(config->chests.size(), 1u);
    }
    void TearDown() override {
        // Runs after failed tests as well, so no temporary folder outlives its test.
        for (const fs::path& folder : folders) fs::remove_all(folder);
    }
    // emplace_back returns a reference to the stored path, so the folder is registered for removal
    // in the same step that hands it out.
    fs::path NewFolder() { return folders.emplace_back(MakeTemporaryFolder()); }

    // Plays a short run on the real file stores so the folder holds a save the game wrote.
    fs::path FolderWithAGameSave() {
        // The store folder is declared before the two stores built on it and the state that uses
        // them. Locals are destroyed in reverse order, so each outlives what depends on it.
        const fs::path folder = NewFolder();
        StoreFolder storeFolder(folder, clock);
        FileSaveStore saveStore(storeFolder);
        FilePreferenceStore prefs(storeFolder);
        SeededRandomSource random(7);
        PlayerState state(*config, {&saveStore, &prefs, &settings, &random, &clock});
        state.RestoreState();
        // 0.1 has no exact binary form and fills both halves of the double, so a mistake in
        // splitting or joining the halves shows up in the value.
        state.RewardMainResource(0.1);
        state.RewardPearlResource(25);
        state.purchasedUpgrades.Set(&config->upgrades.back(), 3);
        state.SaveUpgrades();
        state.AddItem(0);
        // Equips the item in slot 2, not 0, so that showing the slots also proves their order.
        state.EquipItem(&config->items[0], 2);
        auto chest = std::make_shared<PlayerChest>();
        chest->chestConfig = &config->chests[0].chestConfig;
        // 42.5 is exact in a float, so the saved time can later be compared with a double for
        // equality.
        chest->time = 42.5f;
        chest->items = {0};
        state.AddChest(chest, true);
        state.SaveChests();
        state.tutorial.Boss = true;
        state.SaveTutorial();
        // Set to the start of the manual clock, which gives the daily part of the save a date
        // known in advance.
        state.dayCheckTime = ManualClock::DEFAULT_START;
        state.SaveDaily();
        state.SaveRoulette();
        state.levelNumber = 1;
        state.SaveProgress();
        // Comes after the last change, so that values still waiting in the preference store reach
        // the folder before a test reads it.
        FlushPreferencesIfDirty(prefs);
        return folder;
    }

    // Parsing throws on anything but a single JSON document, so each call also checks that the
    // output holds nothing else.
    json Show(const fs::path& folder) {
        std::ostringstream out;
        ShowSave(folder, *config, settings, out);
        return json::parse(out.str());
    }

    // The state and its chests keep pointers into this content. As a member of the fixture it
    // outlives the states made inside the helper.
    std::unique_ptr<GlobalConfig> config;
    InMemoryRemoteSettings settings;
    ManualClock clock;
    std::vector<fs::path> folders;
};

TEST_F(SaveCommandsTest, ShowPrintsTheRestoredStateAndChangesNothing) {
    const fs::path folder = FolderWithAGameSave();
    // The text breaks off inside a key, so this one file is unreadable while the rest of the save
    // stays good. That accounts for the single problem expected at the end.
    WriteBytes(folder / "exp.json", R"({"exp": 3, "expN)");
    const auto before = Snapshot(folder);
    const json shown = Show(folder);
    EXPECT_EQ(Snapshot(folder), before) << "show only reads";

    EXPECT_EQ(shown["money"]["value"], 0.1);
    // The double 0.1 is 0x3FB999999999999A. Its low half 0x9999999A read as a signed 32-bit number
    // is -1717986918, and the high half 0x3FB99999 is 1069128089.
    EXPECT_EQ(shown["money"]["mainResource1"], -1717986918) << "the low half of 0.1, bit 31 set";
    EXPECT_EQ(shown["money"]["mainResource2"], 1069128089);
    EXPECT_EQ(shown["pearls"], 25);
    EXPECT_EQ(shown["level"], 1);
    EXPECT_EQ(shown["wave"], 0);
    // The whole array is compared, so an upgrade that was never bought must not appear with level
    // 0.
    EXPECT_EQ(shown["upgrades"], json::parse(fmt::format(R"([{{"id":{},"level":3}}])", config->upgrades.back().id)));
    EXPECT_EQ(shown["items"][0]["id"], config->items[0].id);
    EXPECT_EQ(shown["slots"][2], config->items[0].id);
    EXPECT_EQ(shown["chests"][0]["time"], 42.5);
    EXPECT_EQ(shown["chests"][0]["chestConfigId"], config->chests[0].chestConfig.id);
    EXPECT_EQ(shown["daily"]["dayCheckTime"], "2020-01-01T00:00:00.000000Z");
    EXPECT_EQ(shown["tutorial"]["Boss"], true);
    EXPECT_EQ(shown["quests"]["solved"], 0);
    // The count is asserted before the first problem is read, as indexing an empty array would not
    // be valid.
    ASSERT_EQ(shown["problems"].size(), 1u);
    EXPECT_NE(shown["problems"][0].get<std::string>().find("exp.json: unreadable"), std::string::npos);
}

TEST_F(SaveCommandsTest, ShowListsValuesOfTheWrongTypeAsTheGameSeesThem) {
    const fs::path folder = NewFolder();
    // Each file pairs a bad value with a good one. The text "3" and the fraction 1.5 both read as
    // 0 and are reported, while level 2 in the same file as the bad wave survives.
    WriteBytes(folder / "quests.json", R"({"questsSolved": "3", "questsClaimed": 0})");
    WriteBytes(folder / "prefs.json", R"({"wave": 1.5, "level": 2})");
    const json shown = Show(folder);
    EXPECT_EQ(shown["quests"]["solved"], 0);
    EXPECT_EQ(shown["level"], 2);
    EXPECT_EQ(shown["wave"], 0);
    ASSERT_EQ(shown["problems"].size(), 2u);
    EXPECT_NE(shown["problems"].dump().find("questsSolved"), std::string::npos);
    EXPECT_NE(shown["problems"].dump().find("wave"), std::string::npos);
}

TEST_F(SaveCommandsTest, ExportThenImportGivesTheSameSave) {
    const fs::path source = FolderWithAGameSave();
    // The export goes to a folder of its own, because a target inside the save is refused.
    const fs::path exported = NewFolder() / "save.json";
    std::ostringstream out;
    ExportSave(source, exported, clock, out);
    const json document = json::parse(ReadBytes(exported));
    EXPECT_EQ(document["format"], "ruvi-save");
    EXPECT_TRUE(document["files"].contains("prefs.json"));
    EXPECT_TRUE(document["files"].contains("tutorial.json"));

    const fs::path target = NewFolder();
    // Clears the text of the export, so the search below sees only what the import said.
    out.str("");
    ImportSave(target, exported, clock, out);
    EXPECT_NE(out.str().find("the folder held no save before"), std::string::npos) << out.str();
    for (const fs::directory_entry& entry : fs::directory_iterator(target)) {
        // rfind with position 0 matches only at the very start, so the result is 0 exactly when
        // the name begins with the prefix.
        EXPECT_NE(entry.path().filename().string().rfind("backup-", 0), 0u) << "a backup of nothing";
    }
    for (const std::string& name : SaveFileNames()) {
        // A file the source lacks must be missing from the target as well; an import may not
        // invent one with default values.
        ASSERT_EQ(fs::exists(source / name), fs::exists(target / name)) << name;
        if (fs::exists(source / name)) {
            // Compares parsed values and not bytes, since the same JSON may be laid out
            // differently.
            EXPECT_EQ(json::parse(ReadBytes(target / name)), json::parse(ReadBytes(source / name))) << name;
        }
    }
    json shownSource = Show(source);
    json shownTarget = Show(target);
    // The folder path is the one part that has to differ between the two outputs, so it is taken
    // out of both.
    shownSource.erase("dataFolder");
    shownTarget.erase("dataFolder");
    EXPECT_EQ(shownTarget, shownSource);
}

TEST_F(SaveCommandsTest, ImportKeepsTheOldSaveInABackupAndRemovesWhatTheExportLacks) {
    const fs::path exported = NewFolder() / "save.json";
    // The export names only two files. The other files of the save being replaced have to
    // disappear, and the money is not given at all.
    WriteBytes(exported, R"({"format":"ruvi-save","version":1,"files":{
        "pearlResource.json":{"pearlResource":900},"prefs.json":{"level":4,"Music":0}}})");
    const fs::path folder = FolderWithAGameSave();
    const auto before = Snapshot(folder);
    std::ostringstream out;
    ImportSave(folder, exported, clock, out);

    // The name is the frozen clock's time, 2020-01-01 00:00:00 UTC.
    const fs::path backup = folder / "backup-20200101T000000Z";
    ASSERT_TRUE(fs::is_directory(backup)) << out.str();
    // The old files must be in the backup byte for byte, so the copy cannot be a save that was
    // read and written anew.
    for (const auto& [name, bytes] : before) {
        EXPECT_EQ(ReadBytes(backup / name), bytes) << name;
    }
    EXPECT_EQ(json::parse(ReadBytes(folder / "pearlResource.json"))["pearlResource"], 900);
    EXPECT_FALSE(fs::exists(folder / "tutorial.json")) << "the save is exactly the export";
    const json shown = Show(folder);
    EXPECT_EQ(shown["pearls"], 900);
    EXPECT_EQ(shown["level"], 4);
    // The played save had this set to true; with tutorial.json gone it falls back to its default.
    EXPECT_EQ(shown["tutorial"]["Boss"], false);

    // A second import the same second gets its own backup.
    ImportSave(folder, exported, clock, out);
    // The clock has not moved, so the plain name is taken by the first backup. Without the suffix
    // the second import would mix its files into that one.
    EXPECT_TRUE(fs::is_directory(folder / "backup-20200101T000000Z-2"));
}

// The table works from the outside in: text that is not JSON, a wrong envelope, names that may not
// be files of the save, then single keys and values. Each row must be refused with a reason that
// names the place.
TEST_F(SaveCommandsTest, ABadImportChangesNothingAndSaysWhy) {
    // The rows about money halves spell doubles by their bits. As the high half, -1048576 is
    // 0xFFF00000, which with a low half of 0 is minus infinity; 2146435072 is 0x7FF00000, which
    // with a low half of 1 is not a number; and -1074790400 is 0xBFF00000, which is -1.
    const struct {
        // Number kinds are strict both ways: 1.0 is refused where an integer belongs and 5 where a
        // float does. 1e400 already fails in the parser, while 1e308 is a valid double and fails
        // on its range; likewise 2147483647 fits an int but passes the limit of 1000000.
        const char* text;
        const char* says;  // fragments of the reason: file, key, rule
    } cases[] = {
        {R"({"format":"ruvi-save","version":1,"files":{"quests.json":{"questsSolved":)", "not JSON"},
        {R"([1,2])", "expected a JSON object"},
        {R"({"format":"other","version":1,"files":{}})", "format"},
        {R"({"format":"ruvi-save","version":2,"files":{}})", "version"},
        {R"({"format":"ruvi-save","version":1,"files":[]})", "files"},
        {R"({"format":"ruvi-save","version":1,"files":{"../prefs.json":{}}})", "../prefs.json: refused"},
        {R"({"format":"ruvi-save","version":1,"files":{"sub/quests.json":{}}})", "sub/quests.json: refused"},
        {R"({"format":"ruvi-save","version":1,"files":{".prefs.json":{}}})", ".prefs.json: refused"},
        {R"({"format":"ruvi-save","version":1,"files":{"saves.json":{}}})", "saves.json: not a file of the save"},
        {R"({"format":"ruvi-save","version":1,"files":{"quests.json":[]}})", "quests.json: expected a JSON object"},
        {R"({"format":"ruvi-save","version":1,"files":{"quests.json":{"questsSolved":"3"}}})",
         "quests.json: key \"questsSolved\": expected an integer"},
        {R"({"format":"ruvi-save","version":1,"files":{"quests.json":{"bonus":1}}})",
         "quests.json: key \"bonus\": not a key of this file"},
        {R"({"format":"ruvi-save","version":1,"files":{"upgrades.json":{"upgrades":[{"id":1,"level":"2"}]}}})",
         "upgrades.json: key \"upgrades\": [0].level"},
        {R"({"format":"ruvi-save","version":1,"files":{"tutorial.json":{"tutorials":{"Fish":1}}}})",
         "tutorial.json: key \"tutorials\": Fish"},
        {R"({"format":"ruvi-save","version":1,"files":{"daily.json":{"dayCheckTime":"today"}}})",
         "daily.json: key \"dayCheckTime\""},
        {R"({"format":"ruvi-save","version":1,"files":{"prefs.json":{"level":1.0}}})",
         "prefs.json: key \"level\": expected an integer"},
        {R"({"format":"ruvi-save","version":1,"files":{"prefs.json":{"fc3":true}}})", "prefs.json: key \"fc3\""},
        {R"({"format":"ruvi-save","version":1,"files":{"prefs.json":{"goldTime":5}}})",
         "prefs.json: key \"goldTime\": expected a float"},
        {R"({"format":"ruvi-save","version":1,"files":{"prefs.json":{"someday":[1]}}})",
         "prefs.json: key \"someday\": expected an int, a float or a string"},
        {R"({"format":"ruvi-save","version":1,"files":{"quests.json":{"questProgress":1e400}}})",
         "not JSON: [json.exception.out_of_range.406] number overflow"},
        {R"({"format":"ruvi-save","version":1,"files":{"pearlResource.json":{"pearlResource":-5}}})",
         "pearlResource.json: key \"pearlResource\": must be from 0 to"},
        {R"({"format":"ruvi-save","version":1,"files":{"prefs.json":{"mainResource1":0,"mainResource2":-1048576}}})",
         "prefs.json: key \"mainResource2\": the money halves spell -inf"},
        {R"({"format":"ruvi-save","version":1,"files":{"prefs.json":{"mainResource1":1,"mainResource2":2146435072}}})",
         "the money halves spell nan"},
        {R"({"format":"ruvi-save","version":1,"files":{"prefs.json":{"mainResource1":0,"mainResource2":-1074790400}}})",
         "the money halves spell -1"},
        {R"({"format":"ruvi-save","version":1,"files":{"quests.json":{"questProgress":1e308}}})",
         "quests.json: key \"questProgress\": must be from 0 to 1e+18"},
        {R"({"format":"ruvi-save","version":1,"files":{"prefs.json":{"level":-1}}})",
         "prefs.json: key \"level\": must be from 0 to 1000000, found -1"},
        {R"({"format":"ruvi-save","version":1,"files":{"upgrades.json":{"upgrades":[{"id":1,"level":2147483647}]}}})",
         "upgrades.json: key \"upgrades\": [0].level: must be from 0 to 1000000"},
        {R"({"format":"ruvi-save","version":1,"files":{"exp.json":{"exp":-3}}})", "exp.json: key \"exp\""},
        {R"({"format":"ruvi-save","version":1,"files":{"roulette.json":{"free_spins":-1}}})",
         "roulette.json: key \"free_spins\""},
        {R"({"format":"ruvi-save","version":1,"files":{"daily.json":{"day":-2}}})", "daily.json: key \"day\""},
        {R"({"format":"ruvi-save","version":1,"files":{"items.json":{"slots2":[1,2,3,4,5]}}})",
         "items.json: key \"slots2\": holds 5 slots, more than 4"},
        {R"({"format":"ruvi-save","version":1,"files":{"items.json":{"items":[{"id":1,"level":0,"count":-1}]}}})",
         "items.json: key \"items\": [0].count: must not be negative"},
        {R"({"format":"ruvi-save","version":1,"files":{"chests2.json":{"chests":[{"chestConfigId":1,"time":-1,"itemsIds":[]}]}}})",
         "chests2.json: key \"chests\": [0].time"},
        {R"({"format":"ruvi-save","version":1,"files":{"pearlResource.json":{"deliveredPurchases":[7]}}})",
         "pearlResource.json: key \"deliveredPurchases\""},
        {R"({"format":"ruvi-save","version":1,"files":{"purchases.json":{"purchases":{}}}})",
         "purchases.json: /purchases: must be an array"},
        {R"({"format":"ruvi-save","version":1,"files":{"purchases.json":{"purchases":[{"token":"t","productId":"p","state":"lost"}]}}})",
         "purchases.json: /purchases/0/state: must be \"paid\" or \"delivered\""},
        {R"({"format":"ruvi-save","version":1,"files":{"purchases.json":{"purchases":[{"productId":"p","state":"paid"}]}}})",
         "purchases.json: /purchases/0/token"},
        {R"({"format":"ruvi-save","version":1,"files":{"purchases.json":{"purchases":[{"token":"t","productId":"../p","state":"paid"}]}}})",
         "purchases.json: /purchases/0/productId"},
        {R"({"format":"ruvi-save","version":1,"files":{"purchases.json":{"purchases":[{"token":"t","productId":"p","state":"paid","pearls":-3}]}}})",
         "purchases.json: /purchases/0/pearls"},
        {R"({"format":"ruvi-save","version":1,"files":{"purchases.json":{"purchases":[{"token":"t","productId":"p","state":"paid","refund":1}]}}})",
         "purchases.json: /purchases/0/refund: not a key of a purchase"},
        {R"({"format":"ruvi-save","version":1,"files":{"purchases.json":{"owed":[]}}})",
         "purchases.json: /owed: not a key of the ledger"},
        {R"({"format":"ruvi-save","version":1,"files":{"reminders.json":{"reminders":[{"id":"one"}]}}})",
         "reminders.json: /reminders/0"},
    };
    // All rows share one folder. That works because a refused import changes nothing, so each row
    // starts from the same save.
    const fs::path folder = FolderWithAGameSave();
    const auto before = Snapshot(folder);
    const fs::path exported = NewFolder() / "save.json";
    for (const auto& c : cases) {
        WriteBytes(exported, c.text);
        std::ostringstream out;
        try {
            ImportSave(folder, exported, clock, out);
            // Reached only when the import did not throw. The failure is recorded without leaving
            // the loop, so the remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SaveCommandError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // The snapshot includes folders, so a backup made before the refusal would count as a
        // change.
        EXPECT_EQ(Snapshot(folder), before) << c.text;
    }
}

// What the store was paid for is never forgotten by an import, whatever the export holds; an
// export from before the ledger travelled with the save imports as before.
TEST_F(SaveCommandsTest, AnImportKeepsEveryPurchaseOfTheLedgerAndShowListsThem) {
    // Only the token and the state vary between entries, so they are all the test has to follow.
    const auto purchase = [](const char* token, const char* state) {
        return json{{"token", token}, {"productId", "quorvel_1"}, {"pearls", 100}, {"state", state}};
    };
    const fs::path folder = FolderWithAGameSave();
    // One purchase is finished and one is still owed; the import must keep both kinds.
    WriteBytes(folder / "purchases.json",
               json{{"purchases", {purchase("bought-1", "delivered"), purchase("bought-2", "paid")}}}.dump());
    const fs::path exported = NewFolder() / "save.json";
    std::ostringstream out;
    // Reads the tokens in file order, as the order is part of what is checked below.
    const auto ledgerTokens = [&] {
        std::vector<std::string> tokens;
        const json ledger = json::parse(ReadBytes(folder / "purchases.json"));
        for (const json& entry : ledger["purchases"]) {
            tokens.push_back(entry["token"]);
        }
        return tokens;
    };

    WriteBytes(exported, R"({"format":"ruvi-save","version":1,"files":{"pearlResource.json":{"pearlResource":900}}})");
    ImportSave(folder, exported, clock, out);
    // The export has no purchases.json, yet the ledger survives. Other save files that an export
    // lacks are removed, so the ledger is an exception to that rule.
    EXPECT_EQ(ledgerTokens(), (std::vector<std::string>{"bought-1", "bought-2"})) << "an older export";
    EXPECT_EQ(Show(folder)["pearls"], 900);

    WriteBytes(exported, json{{"format", "ruvi-save"},
                              {"version", 1},
                              {"files",
                               {{"pearlResource.json", {{"pearlResource", 50}, {"deliveredPurchases", {"bought-0"}}}},
                                {"purchases.json",
                                 {{"purchases", {purchase("bought-0", "delivered"), purchase("bought-2", "delivered")}}}}}}}
                             .dump());
    ImportSave(folder, exported, clock, out);
    // The export's entries come first in their own order, then those only the folder knew.
    // bought-2 was in both and appears once.
    EXPECT_EQ(ledgerTokens(), (std::vector<std::string>{"bought-0", "bought-2", "bought-1"}));
    const json shown = Show(folder);
    // Index 1 is bought-2, which the folder had as paid and the export as delivered.
    EXPECT_EQ(shown["purchases"]["ledger"][1]["state"], "delivered") << "the export's entry wins";
    // The credited list follows the deliveredPurchases of the imported pearlResource.json, not the
    // merged ledger: bought-1 and bought-2 are marked delivered there and still do not appear.
    EXPECT_EQ(shown["purchases"]["credited"], json::array({"bought-0"}));
    EXPECT_EQ(shown["problems"], json::array());
}

TEST_F(SaveCommandsTest, ImportsTooLargeTooDeepOrWithTooLongTextsAreRefusedAndChangeNothing) {
    const fs::path folder = FolderWithAGameSave();
    const auto before = Snapshot(folder);
    const fs::path exported = NewFolder() / "save.json";
    // Leaves the document and its files object open, so each text below has to close both itself.
    const std::string head = R"({"format":"ruvi-save","version":1,"files":{)";
    // Each text passes one limit and stays within those checked before it. 5 << 20 is 5 MiB
    // against a cap of 4 MiB, while the 200000 brackets are well below that size and can only fail
    // on depth.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"larger than the limit", head + R"("prefs.json":{"x":")" + std::string(5 << 20, 'a') + R"("}}})",
         "larger than its cap of 4 MiB"},
        {"nested 100000 deep", std::string(100000, '[') + std::string(100000, ']'),
         "nested deeper than 64 arrays and objects"},
        {"a friend's name of 300 bytes",
         head + R"("facebook.json":{"facebookFriends":[")" + std::string(300, 'n') + R"("]}}})",
         "[0]: a text of 300 bytes is longer than 256"},
        {"a preference string of 300 bytes", head + R"("prefs.json":{"note":")" + std::string(300, 'n') + R"("}}})",
         "prefs.json: key \"note\": a text of 300 bytes"},
        {"a thousand and one friends",
         head + R"("facebook.json":{"facebookFriends":[)" + [] {
             std::string names = R"("a")";
             // One name stands before the loop and 1000 follow, each with its comma in front,
             // which gives 1001 names and no trailing comma.
             for (int i = 0; i < 1000; ++i) names += R"(,"a")";
             return names;
         }() + "]}}}",
         "holds 1001 names, more than 1000"},
    };
    for (const auto& c : cases) {
        // The trace carries the short name, since the text itself can run to megabytes.
        SCOPED_TRACE(c.name);
        WriteBytes(exported, c.text);
        std::ostringstream out;
        try {
            ImportSave(folder, exported, clock, out);
            ADD_FAILURE() << "accepted";
        } catch (const SaveCommandError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        EXPECT_EQ(Snapshot(folder), before);
    }
}

TEST_F(SaveCommandsTest, ShowPrintsValidJsonWhateverTheFilesHold) {
    const fs::path folder = NewFolder();
    // The bytes ff fe are not valid UTF-8, and the JSON library refuses by default to write such a
    // string. A problem message that quoted them raw would make the output fail.
    WriteBytes(folder / "quests.json", "{\"questsSolved\": \"\xff\xfe\"}");
    WriteBytes(folder / "exp.json", R"({"exp": 1e400})");
    WriteBytes(folder / "upgrades.json", std::string(100000, '[') + std::string(100000, ']'));
    // One good file among three broken ones shows that the rest of the save is still read.
    WriteBytes(folder / "prefs.json", R"({"level": 1})");
    const auto before = Snapshot(folder);
    const json shown = Show(folder);  // parses the output, so it is valid JSON
    EXPECT_EQ(Snapshot(folder), before) << "show only reads";
    EXPECT_EQ(shown["level"], 1);
    const std::string problems = shown["problems"].dump();
    EXPECT_NE(problems.find("quests.json: unreadable"), std::string::npos) << problems;
    EXPECT_NE(problems.find("exp.json: unreadable"), std::string::npos) << problems;
    EXPECT_NE(problems.find("number overflow"), std::string::npos) << problems;
    EXPECT_NE(problems.find("upgrades.json: unreadable: nested deeper"), std::string::npos) << problems;
}

TEST_F(SaveCommandsTest, ShowSeesAnInterruptedCommitAsTheNextStartCompletesIt) {
    const fs::path folder = NewFolder();
    WriteBytes(folder / "prefs.json", R"({"level": 1})");
    // The journal stands for a commit cut short: it raises level from 1 to 3 and holds a
    // quests.json that is not in the folder yet. Show must answer with the journal's values and
    // still leave it for the next start.
    WriteBytes(folder / "commit-journal.json",
               R"({"format": "ruvi-commit", "files": {"prefs.json": {"level": 3}, "quests.json": {"questsSolved": 2}}})");
    const json shown = Show(folder);
    EXPECT_EQ(shown["level"], 3);
    EXPECT_EQ(shown["quests"]["solved"], 2);
    EXPECT_TRUE(fs::exists(folder / "commit-journal.json")) << "show only reads";
}

// Runs the import again and again, planting one fault at one file system step each time, and
// checks what a restart then finds.
TEST_F(SaveCommandsTest, AnImportThatFailsOrDiesAtAnyStepLeavesTheWholeOldOrTheWholeNewSave) {
    const fs::path exported = NewFolder() / "save.json";
    WriteBytes(exported, R"({"format":"ruvi-save","version":1,"files":{
        "pearlResource.json":{"pearlResource":900},"prefs.json":{"level":4,"Music":0}}})");
    const fs::path folder = FolderWithAGameSave();
    // Backups are left out, because an import that failed later may already have made one; what
    // matters is the save itself. The prefix test also drops the files inside a backup, whose
    // relative paths begin with its name.
    auto saveFiles = [&] {
        std::map<std::string, std::string> files;
        for (const auto& [name, bytes] : Snapshot(folder)) {
            if (name.rfind("backup-", 0) != 0) files[name] = bytes;
        }
        return files;
    };
    // Opening the folder without faults does what the next start does with an interrupted commit.
    // The object is dropped at once, as only its effect on the files is needed.
    auto restart = [&] {
        test::FaultyFileSystem noFaults;
        StoreFolder opened(folder, clock, noFaults);
    };
    const auto before = saveFiles();
    test::FaultyFileSystem faulty;
    std::ostringstream out;
    ImportSave(folder, exported, clock, out, faulty);
    // The clean import counts its own file system steps, so the loops below reach each of them
    // without a fixed number to maintain.
    const int steps = faulty.Steps();
    const auto after = saveFiles();
    // If both saves were equal, the comparison in the loop would pass whatever happened.
    ASSERT_NE(before, after);
    using Fault = test::FaultyFileSystem::Fault;
    for (const Fault fault : {Fault::FAIL, Fault::HALF_WRITE, Fault::DISK_FULL, Fault::KILL}) {
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(fmt::format("fault {} at step {}", static_cast<int>(fault), step));
            // Clears the backups and any leftovers of the previous round too, so each fault meets
            // the same folder as the counted run did.
            for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
            for (const auto& [name, bytes] : before) WriteBytes(folder / name, bytes);
            faulty.Plant(fault, step);
            std::string said;
            try {
                ImportSave(folder, exported, clock, out, faulty);
            } catch (const SaveCommandError& e) {
                // This type of error is the import's statement that nothing was changed, and it is
                // held to that below.
                said = e.what();
            } catch (const std::exception& e) {
                // Other exceptions get a prefix that tells them apart: after one of them, either
                // save is acceptable.
                said = std::string("recorded: ") + e.what();
            }
            // Has to come before the comparison, because an interrupted import may leave files
            // that only a new start brings to one whole save.
            restart();
            const auto now = saveFiles();
            EXPECT_TRUE(now == before || now == after) << said;
            // An empty text means that the import reported success. A kill is left out since a
            // process that died has told the player nothing, so only the old-or-new rule above
            // applies to it.
            if (!said.empty() && said.rfind("recorded: ", 0) != 0 && fault != Fault::KILL) {
                EXPECT_EQ(now, before) << "said nothing was changed, but: " << said;
            }
        }
    }
}

TEST_F(SaveCommandsTest, ExportRefusesABrokenSaveAndATargetInsideTheSave) {
    const fs::path folder = FolderWithAGameSave();
    const fs::path exported = NewFolder() / "save.json";
    std::ostringstream out;
    // Tried while the save is still whole, so the target alone can be the reason for the refusal.
    EXPECT_THROW(ExportSave(folder, folder / "prefs.json", clock, out), SaveCommandError);
    // Cuts the file off inside an array, which makes the save unreadable from here on.
    WriteBytes(folder / "items.json", "{\"items\": [");
    try {
        ExportSave(folder, exported, clock, out);
        ADD_FAILURE() << "exported a broken save";
    } catch (const SaveCommandError& e) {
        EXPECT_NE(std::string(e.what()).find("items.json: unreadable"), std::string::npos) << e.what();
    }
    // A refused export must not leave a partial file that could later be taken for a good one.
    EXPECT_FALSE(fs::exists(exported));
    const auto before = Snapshot(folder);
    EXPECT_EQ(before.count("prefs.json"), 1u);
    // Finding the money key shows that the first attempt, aimed at this very file, did not replace
    // it with an export document.
    EXPECT_NE(before.at("prefs.json").find("mainResource1"), std::string::npos) << "prefs untouched";
}

TEST_F(SaveCommandsTest, TheCommandLineRunsTheSaveCommands) {
    const fs::path folder = FolderWithAGameSave();
    const std::string exported = (NewFolder() / "save.json").string();
    const std::string dataDir = folder.string();
    std::ostringstream out;
    std::ostringstream err;
    // Empties both streams before each command, so what is read afterwards belongs to the last run
    // alone.
    auto run = [&](const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return RunCommandLine(args, out, err);
    };
    EXPECT_EQ(run({"save", "export", exported, "--data-dir", dataDir}), 0) << err.str();
    EXPECT_TRUE(fs::exists(exported));
    // The option stands before the command here and after it elsewhere, and both places must work.
    EXPECT_EQ(run({"--data-dir", dataDir, "save", "show"}), 0) << err.str();
    EXPECT_EQ(json::parse(out.str())["pearls"], 25) << "stdout holds the JSON alone";
    // The folder already holds a save, so this import has to make a backup and say so.
    EXPECT_EQ(run({"save", "import", exported, "--data-dir", dataDir}), 0) << err.str();
    EXPECT_NE(out.str().find("backup-"), std::string::npos);
    // A missing file is a failure of the command with exit code 1, while the wrong usages below
    // only need some nonzero code.
    EXPECT_EQ(run({"save", "import", exported + ".missing", "--data-dir", dataDir}), 1);
    EXPECT_NE(err.str().find("nothing was changed"), std::string::npos);
    EXPECT_NE(run({"save", "export"}), 0) << "FILE is required";
    EXPECT_NE(run({"save"}), 0) << "a save command is required";
}

}  // namespace
}  // namespace ruvi
