// The game paces the writes of its stores (money changes many times a second); what the player
// pays for must still be on disk when the operation returns.
#include <gtest/gtest.h>

#include <functional>

#include "file_world.h"
#include "state/save_keys.h"

namespace ruvi::test {
namespace {

using namespace save_keys;

struct PaymentCase {
    const char* what;
    std::function<void(PlayerState&, const GlobalConfig&)> pay;
    // Each file with a key that must hold the state's value on disk afterwards.
    std::function<void(const FileWorld&)> check;
};

TEST(PacedSave, PaymentsAndWhatTheyBuyAreOnDiskAtOnceWhileOtherWritesWait) {
    const PaymentCase cases[] = {
        {"a store purchase credited",
         [](PlayerState& s, const GlobalConfig&) { EXPECT_TRUE(s.RewardPurchasedPearls(80, "token-1")); },
         [](const FileWorld& w) {
             const auto pearls = w.ReadJson(PEARL_FILE);
             EXPECT_EQ(pearls[PEARL_RESOURCE], w.state->pearlResource);
             EXPECT_EQ(pearls["deliveredPurchases"], nlohmann::json::array({"token-1"}));
         }},
        {"an item levelled for pearls",
         [](PlayerState& s, const GlobalConfig& c) {
             s.itemsStates.Set(&c.items[1], ItemState{0, 5});
             EXPECT_TRUE(s.LevelUpItem(c.items[1]));
         },
         [](const FileWorld& w) {
             EXPECT_EQ(w.ReadJson(PEARL_FILE)[PEARL_RESOURCE], w.state->pearlResource);
             EXPECT_EQ(w.ReadJson(ITEMS_FILE)[ITEMS][0]["level"], 1);
         }},
        {"an upgrade bought with money",
         [](PlayerState& s, const GlobalConfig& c) { s.PurchaseUpgrade(c.upgrades[0]); },
         [](const FileWorld& w) {
             EXPECT_EQ(w.ReadJson(UPGRADES_FILE)[UPGRADES][0]["level"], 1);
             EXPECT_EQ(w.MoneyOnDisk(), w.state->mainResource) << "the price is paid on disk too";
         }},
    };
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.what);
        FileWorld world;
        ManualClock wall;
        world.storeFolder->PaceWrites(wall, std::chrono::seconds(1));
        world.state->RestoreState();
        world.state->RewardPearlResource(100);
        world.state->RewardMainResource(1000);
        world.state->RewardMainResource(1);
        ASSERT_TRUE(world.storeFolder->HasPacedWrites()) << "writes are paced in this second";
        ASSERT_NE(world.MoneyOnDisk(), world.state->mainResource);

        c.pay(*world.state, *world.config);
        c.check(world);
        EXPECT_EQ(world.MoneyOnDisk(), world.state->mainResource) << "what waited went with the payment";
        EXPECT_FALSE(world.storeFolder->HasPacedWrites());
    }
}

}  // namespace
}  // namespace ruvi::test
