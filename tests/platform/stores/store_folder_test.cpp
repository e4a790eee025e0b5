/*
 * Tests how a store folder gets JSON objects to disk and what it repairs when it opens. Writes are
 * visible in memory at once; they reach the files directly, at the end of the outermost commit,
 * or, when paced, once an interval has passed. A commit journal left behind is completed or set
 * aside on opening. Manual clocks drive retries and pacing, and a faulty file system makes chosen
 * steps fail. Results are mostly read from the files themselves or through a second StoreFolder,
 * since the first one's memory would hide a missing write.
 */
#include "platform/stores/store_folder.h"

#include <gtest/gtest.h>

#include "platform/faulty_file_system.h"
#include "platform/log_capture.h"
#include "platform/services/manual_clock.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

using nlohmann::json;
using test::FaultyFileSystem;
using test::LogCapture;
using test::TempFolder;
using Fault = FaultyFileSystem::Fault;

class StoreFolderTest : public ::testing::Test {
protected:
    // Reads the file itself, past any StoreFolder, so it shows what is on disk and not what waits
    // in memory.
    json Read(const std::string& name) { return json::parse(folder.Read(name)); }

    TempFolder folder;
    ManualClock clock;
    LogCapture log;
};

TEST_F(StoreFolderTest, TemporaryFilesOfInterruptedWritesAreRemovedAtStartAndNothingElse) {
    const char* stale[] = {".prefs.json.tmp-123-0", ".quests.json.tmp-99999-17", ".commit-journal.json.tmp-5-5"};
    // Near misses: a temporary name needs the leading dot, ".tmp-" and two numbers. Here the dot
    // is missing, or the first number is an "x", or there is no such suffix at all.
    const char* kept[] = {"quests.json", ".hidden", ".prefs.json.tmp-x-1", "prefs.json.tmp-1-1", "notes.tmp-1-2"};
    for (const char* name : stale) folder.Write(name, "half");
    for (const char* name : kept) folder.Write(name, "{}");
    StoreFolder opened(folder.Path(), clock);
    EXPECT_EQ(folder.Names(), std::set<std::string>(std::begin(kept), std::end(kept)));
    EXPECT_EQ(log.Count("removed 3 temporary files"), 1) << log.Text();
}

TEST_F(StoreFolderTest, WritesOfACommitReachTheDiskTogetherAtItsEnd) {
    StoreFolder store(folder.Path(), clock);
    store.BeginCommit();
    store.Write("prefs.json", {{"mainResource1", 7}});
    // Commits nest. The inner EndCommit only closes its own level, and the files are written when
    // the outermost one ends.
    store.BeginCommit();
    store.Write("upgrades.json", {{"upgrades", json::array()}});
    store.EndCommit();
    EXPECT_TRUE(folder.Names().empty()) << "the inner end is not the commit";
    EXPECT_EQ(store.Object("prefs.json")["mainResource1"], 7) << "the game sees its writes at once";
    store.EndCommit();
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"prefs.json", "upgrades.json"}));
    EXPECT_EQ(Read("prefs.json")["mainResource1"], 7);
}

TEST_F(StoreFolderTest, AnInterruptedCommitIsCompletedAtTheNextStart) {
    folder.Write("prefs.json", R"({"level": 1})");
    folder.Write("members.json", R"({"members": []})");
    // The journal holds the final content of each file: an object replaces the file, and null
    // removes it. So level goes from 1 to 2, members.json disappears, and the journal itself is
    // gone once it has been applied.
    folder.Write("commit-journal.json", R"({"format": "ruvi-commit", "files": {
        "prefs.json": {"level": 2}, "upgrades.json": {"upgrades": []}, "members.json": null}})");
    StoreFolder store(folder.Path(), clock);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"prefs.json", "upgrades.json"}));
    EXPECT_EQ(Read("prefs.json"), (json{{"level", 2}}));
    EXPECT_EQ(store.Object("prefs.json"), (json{{"level", 2}}));
    EXPECT_TRUE(store.Health().saving);
}

TEST_F(StoreFolderTest, ABrokenJournalIsKeptAsideAndTheSaveStaysAsItWas) {
    // In turn: cut short, another format, a path out of the folder, the journal naming itself, and
    // content that is not an object. Each is refused whole, so level stays 1.
    const char* journals[] = {
        R"({"format": "ruvi-commit", "files": {"prefs.json": {"level": 2)",
        R"({"format": "other", "files": {}})",
        R"({"format": "ruvi-commit", "files": {"../prefs.json": {"level": 2}}})",
        R"({"format": "ruvi-commit", "files": {"commit-journal.json": {}}})",
        R"({"format": "ruvi-commit", "files": {"prefs.json": [2]}})",
    };
    for (const char* journal : journals) {
        SCOPED_TRACE(journal);
        // A folder of its own for each journal, since the files kept aside by earlier rounds would
        // upset the exact list of names.
        TempFolder local;
        local.Write("prefs.json", R"({"level": 1})");
        local.Write("commit-journal.json", journal);
        StoreFolder store(local.Path(), clock);
        EXPECT_EQ(store.Object("prefs.json"), (json{{"level", 1}}));
        EXPECT_EQ(local.Names(), (std::set<std::string>{"prefs.json", "commit-journal.json.corrupt-20200101T000000Z"}));
        EXPECT_EQ(store.Health().keptAside.size(), 1u);
    }
}

TEST_F(StoreFolderTest, FailedWritesAreRetriedTogetherEveryFewSecondsAndNotBefore) {
    FaultyFileSystem faulty;
    StoreFolder store(folder.Path(), clock, faulty);
    faulty.Plant(Fault::DISK_FULL, 0);
    store.Write("prefs.json", {{"level", 3}});
    store.Write("quests.json", {{"questsSolved", 1}});
    EXPECT_FALSE(store.Health().saving);
    EXPECT_NE(store.Health().reason.find("No space left on device"), std::string::npos) << store.Health().reason;
    EXPECT_EQ(store.Health().unsavedFiles, 2);
    // Lifts the fault and starts a new step count, on which the "too soon" check of zero steps
    // relies.
    faulty.Plant(Fault::NONE, 0);
    clock.Advance(std::chrono::seconds(StoreFolder::RETRY_SECONDS - 1));
    store.RetryIfDue();
    EXPECT_EQ(faulty.Steps(), 0) << "too soon";
    // Lands exactly on RETRY_SECONDS, so a retry is due when the full time has passed, not only
    // after it.
    clock.Advance(std::chrono::seconds(1));
    store.RetryIfDue();
    EXPECT_TRUE(store.Health().saving);
    EXPECT_EQ(store.Health().unsavedFiles, 0);
    EXPECT_EQ(Read("prefs.json"), (json{{"level", 3}}));
    EXPECT_EQ(Read("quests.json"), (json{{"questsSolved", 1}}));
    // Two files failed, but the trouble is reported once for the folder, and so is the recovery.
    EXPECT_EQ(log.Count("progress cannot be saved"), 1);
    EXPECT_EQ(log.Count("saved again"), 1);
}

TEST_F(StoreFolderTest, WritingWhatTheDiskHoldsTouchesNothing) {
    folder.Write("prefs.json", R"({"level": 1})");
    FaultyFileSystem counting;
    StoreFolder store(folder.Path(), clock, counting);
    // Counting starts here so that the steps taken by opening the folder are left out.
    counting.Plant(Fault::NONE, 0);
    store.Write("prefs.json", store.Object("prefs.json"));
    EXPECT_EQ(counting.Steps(), 0);
}

// A journal whose removal failed still names older content: it must never roll a later write back.
TEST_F(StoreFolderTest, ALaterWriteIsNeverUndoneByTheJournalOfAnEarlierCommit) {
    FaultyFileSystem faulty;
    int steps = 0;
    {
        // A first run without faults counts the file system steps of this commit, so that the loop
        // below can make each of them fail in turn.
        StoreFolder store(folder.Path(), clock, faulty);
        store.BeginCommit();
        store.Write("prefs.json", {{"level", 1}});
        store.Write("quests.json", {{"questsSolved", 1}});
        faulty.Plant(Fault::NONE, 0);
        store.EndCommit();
        steps = faulty.Steps();
    }
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        // Back to 0 in every round, so a commit that was lost cannot pass on the files of the
        // round before.
        folder.Write("prefs.json", R"({"level": 0})");
        folder.Write("quests.json", R"({"questsSolved": 0})");
        {
            StoreFolder store(folder.Path(), clock, faulty);
            store.BeginCommit();
            store.Write("prefs.json", {{"level", 1}});
            store.Write("quests.json", {{"questsSolved", 1}});
            // Planted after the writes, which stay in memory until EndCommit, so step 0 is the
            // first step of the commit itself.
            faulty.Plant(Fault::FAIL, step);
            store.EndCommit();
            // The write that has to win. If the journal still says level 1 when the folder is
            // reopened, replaying it would turn 2 back into 1.
            store.Write("prefs.json", {{"level", 2}});
        }
        StoreFolder reopened(folder.Path(), clock);
        EXPECT_EQ(reopened.Object("prefs.json"), (json{{"level", 2}}));
        // The commit's other file must arrive too, whichever step failed: what EndCommit could not
        // write may not be dropped.
        EXPECT_EQ(reopened.Object("quests.json"), (json{{"questsSolved", 1}}));
    }
}

// The game's pacing: a change waits in memory at most one interval of real time.
class PacedStoreFolderTest : public StoreFolderTest {
protected:
    static constexpr std::chrono::milliseconds INTERVAL{1000};

    PacedStoreFolderTest() { store.PaceWrites(wall, INTERVAL); }

    // Pacing is measured on this clock and not on the folder's own, which no paced test advances.
    // Declared before the store, it outlives it, as closing the store still writes what waits.
    ManualClock wall;
    StoreFolder store{folder.Path(), clock};
};

TEST_F(PacedStoreFolderTest, AWriteAfterAQuietIntervalGoesToDiskAtOnceAndLaterOnesWaitForTheFlush) {
    store.Write("prefs.json", {{"mainResource1", 1}});
    EXPECT_EQ(Read("prefs.json")["mainResource1"], 1) << "nothing was written for a while";
    EXPECT_FALSE(store.HasPacedWrites());
    wall.Advance(std::chrono::milliseconds(300));
    store.Write("prefs.json", {{"mainResource1", 2}});
    store.Write("quests.json", {{"questsSolved", 1}});
    EXPECT_EQ(Read("prefs.json")["mainResource1"], 1) << "too soon after the last write";
    EXPECT_FALSE(folder.Names().contains("quests.json"));
    EXPECT_EQ(store.Object("prefs.json")["mainResource1"], 2) << "the game sees its writes at once";
    EXPECT_TRUE(store.HasPacedWrites());
    // Files that wait for the interval count as unsaved, but waiting is no failure, so saving
    // stays true.
    EXPECT_EQ(store.Health().unsavedFiles, 2);
    EXPECT_TRUE(store.Health().saving);

    // 300 + 699 = 999 ms since the last write to disk, one short of the interval; the single
    // millisecond further down makes it due.
    wall.Advance(std::chrono::milliseconds(699));
    store.SaveIfDue();
    EXPECT_EQ(Read("prefs.json")["mainResource1"], 1) << "the interval has not passed";
    wall.Advance(std::chrono::milliseconds(1));
    store.SaveIfDue();
    EXPECT_EQ(Read("prefs.json")["mainResource1"], 2);
    EXPECT_EQ(Read("quests.json")["questsSolved"], 1);
    EXPECT_FALSE(store.HasPacedWrites());
    EXPECT_EQ(store.Health().unsavedFiles, 0);
}

TEST_F(PacedStoreFolderTest, APacedCommitWaitsWholeAndGoesWithTheRest) {
    store.Write("prefs.json", {{"mainResource1", 1}});
    // The write before this one went to disk and started the interval, so this one waits, and the
    // commit after it does too.
    store.Write("prefs.json", {{"mainResource1", 2}});
    store.BeginCommit();
    store.Write("prefs.json", {{"mainResource1", 3}});
    store.Write("upgrades.json", {{"upgrades", json::array({1})}});
    store.EndCommit();
    EXPECT_EQ(Read("prefs.json")["mainResource1"], 1) << "neither half of the commit is on disk yet";
    EXPECT_FALSE(folder.Names().contains("upgrades.json"));
    wall.Advance(INTERVAL);
    store.SaveIfDue();
    // The value goes from 1 straight to 3 on disk: only the newest content of a waiting file is
    // written.
    EXPECT_EQ(Read("prefs.json")["mainResource1"], 3);
    EXPECT_EQ(Read("upgrades.json")["upgrades"], json::array({1}));
    EXPECT_FALSE(folder.Names().contains("commit-journal.json"));
}

TEST_F(PacedStoreFolderTest, ACommitThatMustReachTheDiskIsThereAtItsEndWithEverythingThatWaited) {
    store.Write("prefs.json", {{"mainResource1", 1}});
    store.Write("prefs.json", {{"mainResource1", 2}});
    ASSERT_TRUE(store.HasPacedWrites());
    store.BeginCommit();
    store.Write("pearlResource.json", {{"pearlResource", 90}});
    // Inside a commit this only marks it. The items.json write that follows still belongs to the
    // commit and goes to disk with it.
    store.MustReachDisk();
    store.Write("items.json", {{"items", json::array()}});
    EXPECT_FALSE(folder.Names().contains("pearlResource.json")) << "not before the commit ends";
    store.EndCommit();
    EXPECT_EQ(Read("pearlResource.json")["pearlResource"], 90) << "no wall time has passed";
    EXPECT_TRUE(folder.Names().contains("items.json"));
    // This write had been waiting since before the commit; the forced save takes it along.
    EXPECT_EQ(Read("prefs.json")["mainResource1"], 2);
    EXPECT_FALSE(store.HasPacedWrites());

    store.BeginCommit();
    store.Write("items.json", {{"items", json::array({1})}});
    store.EndCommit();
    // The mark ends with its commit, so this commit waits like any other and the file keeps its
    // empty list.
    EXPECT_EQ(Read("items.json")["items"], json::array()) << "the next commit is paced again";
    store.Write("exp.json", {{"exp", 1}});
    store.MustReachDisk();
    EXPECT_EQ(Read("exp.json")["exp"], 1) << "outside a commit it writes at once";
    // The forced write also takes along the commit that was still waiting.
    EXPECT_EQ(Read("items.json")["items"], json::array({1}));
}

TEST_F(PacedStoreFolderTest, SaveNowAndClosingTheFolderWriteEverythingThatWaits) {
    store.Write("prefs.json", {{"level", 1}});
    store.Write("prefs.json", {{"level", 2}});
    store.SaveNow();
    EXPECT_EQ(Read("prefs.json")["level"], 2);
    {
        // Each StoreFolder keeps its own pacing: the first write here goes out at once, although
        // the outer store has just saved and the wall clock has not moved.
        StoreFolder closing(folder.Path(), clock);
        closing.PaceWrites(wall, INTERVAL);
        closing.Write("prefs.json", {{"level", 3}});
        closing.Remove("quests.json");
        closing.Write("exp.json", {{"exp", 5}});
        ASSERT_EQ(Read("prefs.json")["level"], 3);
        ASSERT_FALSE(folder.Names().contains("exp.json"));
    }
    EXPECT_EQ(Read("exp.json")["exp"], 5) << "quitting writes what waited";
}

TEST_F(PacedStoreFolderTest, AClockSetBackNeverHoldsWritesBack) {
    store.Write("prefs.json", {{"level", 1}});
    // The time since the last write is now minus one hour. Simply waiting for it to reach the
    // interval would hold changes back for over an hour, so a negative span has to count as due.
    wall.Advance(-std::chrono::hours(1));
    store.Write("prefs.json", {{"level", 2}});
    EXPECT_EQ(Read("prefs.json")["level"], 2);
}

}  // namespace
}  // namespace ruvi
