// A child buys upgrades in a loop on the real file stores and is killed at a random moment; the
// next start must find the money of exactly the levels it finds bought, never money spent on a
// level that is not there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "file_world.h"
#include "platform/kill_while_running.h"
#include "platform/log_capture.h"

namespace ruvi {
namespace {

using test::FileWorld;
using test::KillWhileRunning;
using test::LogCapture;

// Whole coins, far below 2^53: every balance on the way is exact.
constexpr double START_MONEY = 1e12;

[[noreturn]] void BuyForever(FileWorld& world, int ready) {
    world.Restart();
    world.state->RestoreState();
    const UpgradeConfig& line = world.config->upgrades[0];
    world.state->PurchaseUpgrade(line);
    const char byte = 1;
    if (::write(ready, &byte, 1) != 1) ::_exit(2);
    for (;;) world.state->PurchaseUpgrade(line);
}

TEST(PurchaseCrash, AKillMidPurchaseNeverCostsMoneyWithoutTheLevel) {
    FileWorld world;
    // A price that stays the same, so the money tells exactly how many levels were paid for.
    world.config->upgrades[0].grow = 1;
    world.state->RestoreState();
    world.state->RewardMainResource(START_MONEY);
    std::mt19937 moments{16};
    int lastLevel = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int status = 0;
        ASSERT_NO_FATAL_FAILURE(KillWhileRunning([&](int ready) { BuyForever(world, ready); },
                                                 std::chrono::microseconds(moments() % 30000), status));
        ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer stopped by itself: " << status;

        LogCapture log;
        world.Restart();
        world.state->RestoreState();
        const int level = world.state->GetUpgradeLevel(world.config->upgrades[0]);
        EXPECT_GT(level, lastLevel);
        const double price = world.state->GetUpgradePrice(world.config->upgrades[0]);
        EXPECT_EQ(world.state->mainResource, START_MONEY - level * price) << "level " << level;
        EXPECT_EQ(log.Count("warning"), 0) << log.Text();
        EXPECT_EQ(world.CountFilesContaining(".tmp-"), 0);
        EXPECT_EQ(world.CountFilesContaining("commit-journal"), 0);
        lastLevel = level;
    }
}

}  // namespace
}  // namespace ruvi
