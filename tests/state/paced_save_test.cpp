// The game paces the writes of its stores (money changes many times a second); what the player
// pays for must still be on disk when the operation returns.
#include <gtest/gtest.h>

#include <functional>

#include "file_world.h"
#include "state/save_keys.h"

namespace ruvi::test {
namespace {

using namespace save_keys;

// One way of paying, as an action on the state and a check of the files it must leave behind.
struct PaymentCase {
    const char* what;
    std::function<void(PlayerState&, const GlobalConfig&)> pay;
    // What must hold on disk once the payment is there.
    std::function<void(const FileWorld&)> check;
    // Whether it must be on disk when the operation returns.
    bool atOnce;
};

// The checks compare the files with the state in memory, so they hold whatever the prices are.
TEST(PacedSave, PearlsAndPurchasesAreOnDiskAtOnceAndOtherPaymentsAreWrittenWhole) {
    const PaymentCase cases[] = {
        {"a store purchase credited",
         [](PlayerState& s, const GlobalConfig&) { EXPECT_TRUE(s.RewardPurchasedPearls(80, "token-1")); },
         [](const FileWorld& w) {
             const auto pearls = w.ReadJson(PEARL_FILE);
             EXPECT_EQ(pearls[PEARL_RESOURCE], w.state->pearlResource);
             EXPECT_EQ(pearls["deliveredPurchases"], nlohmann::json::array({"token-1"}));
         },
         true},
        {"an item levelled for pearls",
         [](PlayerState& s, const GlobalConfig& c) {
             // Five copies at level 0 give the item what it needs to level up; the check then
             // expects level 1.
             s.itemsStates.Set(&c.items[1], ItemState{0, 5});
             EXPECT_TRUE(s.LevelUpItem(c.items[1]));
         },
         [](const FileWorld& w) {
             EXPECT_EQ(w.ReadJson(PEARL_FILE)[PEARL_RESOURCE], w.state->pearlResource);
             EXPECT_EQ(w.ReadJson(ITEMS_FILE)[ITEMS][0]["level"], 1);
         },
         true},
        {"a team member hired for pearls",
         [](PlayerState& s, const GlobalConfig& c) { s.PurchaseMember(c.members[1]); },
         [](const FileWorld& w) {
             EXPECT_EQ(w.ReadJson(PEARL_FILE)[PEARL_RESOURCE], w.state->pearlResource);
             const auto members = w.ReadJson(MEMBERS_FILE)[MEMBERS];
             // Guards the back() calls below, which are undefined on an empty array.
             ASSERT_FALSE(members.empty());
             EXPECT_EQ(members.back()["id"], w.config->members[1].id);
             EXPECT_EQ(members.back()["level"], 1);
         },
         true},
        {"an upgrade bought with money",
         [](PlayerState& s, const GlobalConfig& c) { s.PurchaseUpgrade(c.upgrades[0]); },
         [](const FileWorld& w) {
             EXPECT_EQ(w.ReadJson(UPGRADES_FILE)[UPGRADES][0]["level"], 1);
             EXPECT_EQ(w.MoneyOnDisk(), w.state->mainResource) << "the price is paid on disk too";
         },
         false},
    };
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.what);
        FileWorld world;
        ManualClock wall;
        // Pacing follows `wall`, which moves only when the test advances it, so the second cannot
        // run out by itself.
        world.storeFolder->PaceWrites(wall, std::chrono::seconds(1));
        world.state->RestoreState();
        // Gives the state enough of both currencies for the payments, and leaves a money change
        // waiting to be written.
        world.state->RewardPearlResource(100);
        world.state->RewardMainResource(1000);
        world.state->RewardMainResource(1);
        world.preferences->Flush();
        // Without a waiting write, the checks below could not tell a paced payment from an
        // immediate one.
        ASSERT_TRUE(world.storeFolder->HasPacedWrites()) << "writes are paced in this second";
        const auto before = world.Snapshot();

        c.pay(*world.state, *world.config);
        if (c.atOnce) {
            c.check(world);
            // An immediate write also takes along the money that was waiting, so the files do not
            // mix an old balance with new goods.
            EXPECT_EQ(world.MoneyOnDisk(), world.state->mainResource) << "what waited went with the payment";
            EXPECT_FALSE(world.storeFolder->HasPacedWrites());
        } else {
            // Even an explicit flush must hold the write back until the second is over.
            world.preferences->Flush();
            EXPECT_EQ(world.Snapshot(), before) << "neither the goods nor the price before the second is over";
            wall.Advance(std::chrono::seconds(1));
            // Advancing the clock writes nothing by itself; this call notices that the time has
            // come and writes goods and price together.
            world.storeFolder->SaveIfDue();
            c.check(world);
        }
    }
}

}  // namespace
}  // namespace ruvi::test
