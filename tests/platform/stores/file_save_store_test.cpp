/*
 * Runs a save store against real files in a temporary folder. Saves reach the disk while the store
 * is open, so tests inspect the files directly or open a second store on the same folder to see
 * what would survive a restart. Files with broken or wrongly typed content are kept under a name
 * stamped by the manual clock, which stands still so that the name can be predicted. Failed writes
 * stay readable in memory and show in the folder's health.
 */
#include "platform/stores/file_save_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/log_capture.h"
#include "platform/services/manual_clock.h"
#include "platform/temp_folder.h"
#include "platform/stores/opened_stores.h"

namespace ruvi {
namespace {

using namespace std::chrono;
using test::LogCapture;
using test::TempFolder;

// This moment and the stamp in ASIDE_SUFFIX are the same time in two forms, so they must be
// changed together.
const UtcTime CORRUPTION_TIME{sys_days{year{2026} / 12 / 23} + hours{7} + minutes{15}};
constexpr const char* ASIDE_SUFFIX = ".corrupt-20261223T071500Z";

class FileSaveStoreTest : public ::testing::Test {
protected:
    // Opens another store on the same folder with each call, which acts like a restart of the
    // game: it can know only what is on disk.
    test::OpenedSaveStore Store() { return test::OpenedSaveStore(folder.Path(), clock); }

    TempFolder folder;
    ManualClock clock{CORRUPTION_TIME};
    LogCapture log;
};

TEST_F(FileSaveStoreTest, ValuesSurviveAReopenInTheirNamedFiles) {
    {
        // The inner scope closes this store before the files are checked and reopened.
        auto store = Store();
        store->Save("quests.json", "questsSolved", 3);
        store->Save("quests.json", "questProgress", 0.1);
        store->Save("facebook.json", "facebookFriends", std::vector<std::string>{"ann", "bo"});
        store->Save("rate.json", "isRate", true);
        // Saves the key a second time; 4 must replace the earlier 3 without disturbing
        // questProgress.
        store->Save("quests.json", "questsSolved", 4);
    }
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"quests.json", "facebook.json", "rate.json"}));
    EXPECT_EQ(nlohmann::json::parse(folder.Read("quests.json")),
              (nlohmann::json{{"questsSolved", 4}, {"questProgress", 0.1}}));

    auto store = Store();
    EXPECT_EQ(store->Load("quests.json", "questsSolved", 0), 4);
    EXPECT_EQ(store->Load("quests.json", "questProgress", 0.0), 0.1);
    EXPECT_EQ(store->Load("facebook.json", "facebookFriends", std::vector<std::string>{}),
              (std::vector<std::string>{"ann", "bo"}));
    EXPECT_TRUE(store->Load("rate.json", "isRate", false));
    // Here the file exists but lacks the key; on the next line the file itself is missing. Both
    // give the default without a warning.
    EXPECT_EQ(store->Load("quests.json", "questsClaimed", 9), 9);
    EXPECT_EQ(store->Load("exp.json", "exp", 5), 5);
    // Unlike Load, Get takes no default, so it can tell an absent value from a stored one.
    EXPECT_FALSE(store->Get("exp.json", "exp"));
    EXPECT_EQ(log.Count("warning"), 0) << log.Text();
}

TEST_F(FileSaveStoreTest, KeysWrittenTogetherReplaceTheirValuesAndKeepTheOthers) {
    auto store = Store();
    store->Save("quests.json", "questProgress", 0.5);
    store->Save("quests.json", "note", "kept");
    // questProgress goes from 0.5 to 0.0, two keys are new, and "note" isn't in the batch and must
    // stay.
    store->SetValues("quests.json", {{"questsSolved", 2}, {"questsClaimed", 1}, {"questProgress", 0.0}});
    EXPECT_EQ(nlohmann::json::parse(folder.Read("quests.json")),
              (nlohmann::json{{"questsSolved", 2}, {"questsClaimed", 1}, {"questProgress", 0.0}, {"note", "kept"}}));
    // The first store is still open, so this succeeds only if SetValues has already written the
    // file.
    EXPECT_EQ(Store()->Load("quests.json", "questsClaimed", 0), 1);
}

struct CorruptCase {
    const char* name;
    const char* text;
    const char* problem;
};

TEST_F(FileSaveStoreTest, UnreadableFilesGiveDefaultsAreKeptAsideAndSpareTheRest) {
    // The truncated text is 29 characters long, so its error is at column 30, just past the end.
    // An empty file counts as broken too, not as a new one.
    const CorruptCase cases[] = {
        {"truncated", "{\"questsSolved\": 3, \"questsCl", "line 1, column 30"},
        {"not JSON", "questsSolved = 3", "line 1, column 1"},
        {"not an object", "[3, 1]", "must be a JSON object, found array"},
        {"empty", "", "unexpected end of input"},
        {"bad UTF-8", "{\"questsSolved\": \"\xff\"}", "invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder and log for each case, so that the names and the single warning checked below
        // belong to this case alone.
        TempFolder local;
        LogCapture localLog;
        local.Write("quests.json", c.text);
        local.Write("exp.json", R"({"exp": 12})");
        test::OpenedSaveStore store(local.Path(), clock);

        EXPECT_EQ(store->Load("quests.json", "questsSolved", 0), 0);
        // The intact neighbour still loads: damage is contained to one file.
        EXPECT_EQ(store->Load("exp.json", "exp", 0), 12);
        const std::string aside = std::string("quests.json") + ASIDE_SUFFIX;
        // The original name is gone, so the broken file was moved aside rather than copied.
        EXPECT_EQ(local.Names(), (std::set<std::string>{"exp.json", aside}));
        EXPECT_EQ(local.Read(aside), c.text);
        EXPECT_EQ(localLog.Count("warning"), 1) << localLog.Text();
        EXPECT_NE(localLog.Text().find((local / "quests.json").string()), std::string::npos);
        EXPECT_NE(localLog.Text().find(c.problem), std::string::npos) << localLog.Text();
        EXPECT_NE(localLog.Text().find(aside), std::string::npos);

        // The next write starts a fresh file; the broken one stays aside.
        store->Save("quests.json", "questsClaimed", 1);
        EXPECT_EQ(nlohmann::json::parse(local.Read("quests.json")),
                  (nlohmann::json{{"questsClaimed", 1}}));
        EXPECT_EQ(local.Read(aside), c.text);
    }
}

TEST_F(FileSaveStoreTest, FilesKeptAsideNeverOverwriteEachOther) {
    folder.Write("quests.json", "broken once");
    // Reading is enough to move the broken file aside; no save is needed.
    Store()->Get("quests.json", "questsSolved");
    folder.Write("quests.json", "broken twice");
    Store()->Get("quests.json", "questsSolved");
    EXPECT_EQ(folder.Read(std::string("quests.json") + ASIDE_SUFFIX), "broken once");
    // The clock hasn't moved, so both files want the same name and the second gets "-2" appended.
    EXPECT_EQ(folder.Read(std::string("quests.json") + ASIDE_SUFFIX + "-2"), "broken twice");
}

TEST_F(FileSaveStoreTest, WrongTypesGiveDefaultsAndACopyOfTheFileIsKept) {
    // As integers, "three" is text, 2.5 has a fraction and 4294967296 is 2^32, too big for an int.
    // questProgress is a good number.
    const std::string original =
        R"({"questsSolved": "three", "questsClaimed": 2.5, "questProgress": 0.5, "big": 4294967296})";
    folder.Write("quests.json", original);
    auto store = Store();
    EXPECT_EQ(store->Load("quests.json", "questsSolved", 7), 7);
    EXPECT_EQ(store->Load("quests.json", "questsClaimed", 7), 7);
    EXPECT_EQ(store->Load("quests.json", "big", 7), 7);
    EXPECT_EQ(store->Load("quests.json", "questProgress", 0.0), 0.5);
    // The same key was fine as a number a line earlier. The type is judged by each read's default,
    // so asking for a bool fails.
    EXPECT_FALSE(store->Load("quests.json", "questProgress", false));

    // Three bad integers plus questProgress read as a bool make four warnings.
    EXPECT_EQ(log.Count("warning"), 4) << log.Text();
    for (const char* key : {"questsSolved", "questsClaimed", "big"}) {
        EXPECT_EQ(log.Count(std::string("key \"") + key + "\""), 1) << key;
    }
    EXPECT_NE(log.Text().find("found number 2.5"), std::string::npos) << log.Text();

    // One copy per file, taken before the game overwrites anything.
    const std::string aside = std::string("quests.json") + ASIDE_SUFFIX;
    // Unlike a file that can't be parsed, this one stays in place next to its copy, as its other
    // values are still usable.
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"quests.json", aside}));
    EXPECT_EQ(folder.Read(aside), original);

    store->Save("quests.json", "questsSolved", 1);
    EXPECT_EQ(Store()->Load("quests.json", "questsSolved", 7), 1);
    // The save has overwritten "three" in the live file, so the copy is now the only place that
    // still holds it.
    EXPECT_EQ(folder.Read(aside), original);
}

TEST_F(FileSaveStoreTest, AFailedWriteKeepsTheValueInMemoryAndSaysWhy) {
    auto store = Store();
    store->Save("exp.json", "exp", 1);
    // This folder doesn't exist, so the write has nowhere to go. The store must report that and
    // not create the folder, as checked below.
    test::OpenedSaveStore elsewhere(folder / "missing", clock);
    elsewhere->Save("exp.json", "exp", 2);
    EXPECT_FALSE(elsewhere.folder.Health().saving);
    EXPECT_NE(elsewhere.folder.Health().problem.find("missing"), std::string::npos);
    // The value survives for this session although it never reached the disk.
    EXPECT_EQ(elsewhere->Load("exp.json", "exp", 0), 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

    // A folder in the file's way makes the rename fail, even for root.
    std::filesystem::remove(folder / "exp.json");
    std::filesystem::create_directory(folder / "exp.json");
    store->Save("exp.json", "exp", 2);
    EXPECT_FALSE(store.folder.Health().saving);
    // The count is of files, not of values or attempts.
    EXPECT_EQ(store.folder.Health().unsavedFiles, 1);
    EXPECT_EQ(store->Load("exp.json", "exp", 0), 2);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "exp.json"));
    // Said once per folder, not once per write.
    store->Save("exp.json", "exp", 3);
    // Three writes failed, one in the missing folder and two in this one, giving one message for
    // each folder.
    EXPECT_EQ(log.Count("progress cannot be saved"), 2) << log.Text();
}

TEST_F(FileSaveStoreTest, AFileThatCannotBeReadIsAnErrorNotAnEmptyFile) {
    std::filesystem::create_directory(folder / "exp.json");
    auto store = Store();
    // Reading a directory as a file fails. Treating that as "no data" would let the next save
    // replace content that merely couldn't be read.
    EXPECT_THROW(store->Get("exp.json", "exp"), std::system_error);
    // Nothing was moved aside either, since an unreadable file isn't known to be corrupt.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"exp.json"});
}

TEST_F(FileSaveStoreTest, FileNamesMustStayInTheDataFolder) {
    auto store = Store();
    // Covers an empty name, steps to a parent, a subfolder, a leading dot and a backslash. Both
    // reading and writing must refuse them.
    for (const char* name : {"", "../quests.json", "sub/quests.json", ".hidden", "..", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(store->Get(name, "k"), std::invalid_argument);
        EXPECT_THROW(store->Save(name, "k", 1), std::invalid_argument);
    }
    // The refused saves left no file behind, not even a temporary one.
    EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace ruvi
