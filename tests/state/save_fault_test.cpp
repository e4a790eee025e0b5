// Operations that change several save files, with every call they make to the disk failing or
// killed in turn: afterwards the next start holds the whole old save or the whole new one, loads
// without problems and leaves no journal or temporary file behind.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "file_world.h"
#include "platform/faulty_file_system.h"
#include "platform/log_capture.h"

namespace ruvi {
namespace {

using test::FaultyFileSystem;
using test::FileWorld;
using test::LogCapture;
using Fault = FaultyFileSystem::Fault;
using Files = std::map<std::string, std::string>;

struct Operation {
    const char* name;
    // Brings a restored world to the moment before the operation.
    std::function<void(PlayerState&)> prepare;
    std::function<void(PlayerState&)> run;
    // False for the restore itself, which runs on the folder as it is.
    bool restoreFirst = true;
};

struct FaultKind {
    const char* name;
    Fault fault;
    int error;
};

const FaultKind FAULTS[] = {
    {"EIO", Fault::FAIL, EIO},
    {"ENOSPC", Fault::FAIL, ENOSPC},
    {"half write", Fault::HALF_WRITE, EIO},
    {"full disk from here on", Fault::DISK_FULL, ENOSPC},
    {"kill just before", Fault::KILL, 0},
};

const Operation OPERATIONS[] = {
    {"an upgrade purchase", [](PlayerState& s) { s.RewardMainResource(1000); },
     [](PlayerState& s) { s.PurchaseUpgrade(s.globalConfig->upgrades[0]); }},
    {"a member purchase", [](PlayerState& s) { s.RewardPearlResource(500); },
     [](PlayerState& s) { s.PurchaseMember(s.globalConfig->members[1]); }},
    {"a quest claim",
     [](PlayerState& s) {
         s.questsSolved = 1;
         s.SaveQuests();
     },
     [](PlayerState& s) { s.ClaimQuest(3); }},
    {"a chest opening",
     [](PlayerState& s) {
         auto chest = std::make_shared<PlayerChest>();
         chest->chestConfig = &s.globalConfig->chests[1].chestConfig;
         chest->items = {0, 1, 1};
         s.AddChest(chest, false);
         s.SaveChests();
     },
     [](PlayerState& s) { s.ClaimChest(s.playerChests.front()); }},
    {"a chest opened for pearls, the caller holding the commit",
     [](PlayerState& s) {
         s.RewardPearlResource(50);
         auto chest = std::make_shared<PlayerChest>();
         chest->chestConfig = &s.globalConfig->chests[1].chestConfig;
         chest->items = {2};
         s.AddChest(chest, false);
         s.SaveChests();
     },
     [](PlayerState& s) {
         const CommitScope commit = s.SaveTogether();
         s.SpendPearlResource(30);
         s.ClaimChest(s.playerChests.front());
     }},
    {"a daily claim",
     [](PlayerState& s) {
         s.day = 2;  // the small world's third day pays two items and experience
         s.dailyReward = true;
         s.SaveDaily();
     },
     [](PlayerState& s) { ASSERT_TRUE(s.ClaimDaily()); }},
    {"a restore writing back an old save",
     [](PlayerState& s) {
         s.RewardMainResource(77);
         s.levelNumber = 2;
         s.bestLevel = 2;
         s.SaveProgress();
         s.services.preferences->Flush();
     },
     [](PlayerState& s) { s.RestoreState(); }, false},
};

// The folder as the next start of the game leaves it (through a file system without faults that
// skips the fsyncs, which only slow the test down).
Files AfterRestart(FileWorld& world) {
    static FaultyFileSystem noFaults;
    noFaults.Plant(Fault::NONE, 0);
    world.files = &noFaults;
    world.Restart();
    return world.Snapshot();
}

class SaveFaultTest : public ::testing::TestWithParam<Operation> {};

TEST_P(SaveFaultTest, EveryFaultLeavesTheWholeOldOrTheWholeNewSave) {
    const Operation& op = GetParam();
    FileWorld world;
    FaultyFileSystem faulty;
    world.state->RestoreState();
    op.prepare(*world.state);
    if (!op.restoreFirst) {
        // Only the preferences survive from an older game: the restore writes every other file.
        const Files all = world.Snapshot();
        world.Reset({{"prefs.json", all.at("prefs.json")}});
    }
    const Files before = AfterRestart(world);

    auto start = [&](Fault fault, int step, int error) {
        world.Reset(before);
        world.files = &faulty;
        faulty.Plant(Fault::NONE, 0);
        world.Restart();
        if (op.restoreFirst) world.state->RestoreState();
        faulty.Plant(fault, step, error);
        op.run(*world.state);
    };
    start(Fault::NONE, 0, 0);
    const int steps = faulty.Steps();
    const Files after = AfterRestart(world);
    ASSERT_GT(steps, 0);
    ASSERT_NE(before, after);

    for (const FaultKind& kind : FAULTS) {
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(std::string(kind.name) + " at step " + std::to_string(step));
            LogCapture log;
            ASSERT_NO_THROW(start(kind.fault, step, kind.error));
            const Files next = AfterRestart(world);
            EXPECT_TRUE(next == before || next == after) << log.Text();
            for (const auto& [name, bytes] : next) {
                EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
                EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
                EXPECT_NE(name, COMMIT_JOURNAL_FILE);
            }
            LogCapture restoreLog;
            world.state->RestoreState();
            EXPECT_EQ(restoreLog.Count("warning"), 0) << restoreLog.Text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, SaveFaultTest, ::testing::ValuesIn(OPERATIONS),
                         [](const ::testing::TestParamInfo<Operation>& param) {
                             std::string name;
                             for (const char* c = param.param.name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace ruvi
