/*
 * Checks how PlayerState prices, sells and applies upgrade lines, team members and items, using
 * the small test world. A typical test sets money, pearls or a stored level directly on the state,
 * calls one buying method, then compares the state, the saved files and the log of observer calls.
 * The recorder's onCall hook runs inside those calls, so a test can look at the state and files
 * halfway through a purchase; this pins down the order of spending, saving, recomputing and
 * telling. Tables whose cases need a fresh world call Rebuild first and only then fetch config
 * entries, because levels are stored under the addresses of those entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules_test.h"

namespace ruvi::test {
namespace {

// The helpers return references, not copies, because the tests pass the entries' addresses to
// membersStates and itemsStates. They pick by position, so reordering the small config's members
// or items changes what these tests check.
class UpgradesTest : public RulesTest {
protected:
    const TeamMemberConfig& Deckhand() const { return world->config->members[0]; }  // default
    const TeamMemberConfig& Diver() const { return world->config->members[1]; }
    const ItemConfig& Item(size_t i) const { return world->config->items[i]; }
};

// Both reductions are multipliers on the price: 1 leaves it whole and 0.75 takes a quarter off.
struct PriceCase {
    int lineId;
    int level;
    float reduction;
    float boatReduction;
    double expected;
};

TEST_F(UpgradesTest, UpgradePricesGrowPerLevelAndTakeTheirLinesFactor) {
    const PriceCase cases[] = {
        {1, 0, 1, 1, 100},
        {1, 2, 0.75f, 1, 168.75},   // 100 x 1.5^2 x 0.75
        {6, 1, 0.5f, 0.25f, 112.5},  // ReduceBoatPrice lines: the boat factor
        {4, 1, 0.5f, 0.25f, 750},    // NewBoat lines: the general factor
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.lineId);
        Rebuild({});
        const UpgradeConfig& line = world->Line(c.lineId);
        if (c.level > 0) State().purchasedUpgrades.Set(&line, c.level);
        // The factors are set by hand, so the price is tested without buying any reducing line
        // first.
        State().upgradePriceReduction = c.reduction;
        State().upgradeBoatPriceReduction = c.boatReduction;
        EXPECT_EQ(State().GetUpgradeLevel(line), c.level);
        EXPECT_DOUBLE_EQ(State().GetUpgradePrice(line), c.expected);
        // Exactly the price is enough and a cent less is not, which fixes the comparison as
        // inclusive.
        State().mainResource = c.expected;
        EXPECT_TRUE(State().CanPurchaseUpgrade(line));
        State().mainResource = c.expected - 0.01;
        EXPECT_FALSE(State().CanPurchaseUpgrade(line));
    }
}

TEST_F(UpgradesTest, APurchaseSpendsSavesRecomputesThenTellsTheUpgradeObservers) {
    const UpgradeConfig& line = world->Line(1);  // Damage +5, price 100
    State().mainResource = 100;                 // exactly the price
    // A default json is null, so the later null check on upgradesAtMoney would also pass if the
    // money call never came. The log comparison rules that out.
    nlohmann::json upgradesAtMoney, upgradesAtUpgrade;
    double damageAtUpgrade = 0;
    recorder->onCall = [&](const std::string& entry) {
        if (entry.starts_with("money")) upgradesAtMoney = File("upgrades.json");
        if (entry.starts_with("upgrade")) {
            upgradesAtUpgrade = File("upgrades.json");
            damageAtUpgrade = State().damage;
        }
    };
    State().PurchaseUpgrade(line);
    EXPECT_EQ(log, (Log{"money -100", "upgrade 1"}));
    EXPECT_DOUBLE_EQ(State().mainResource, 0);
    EXPECT_EQ(State().GetUpgradeLevel(line), 1);
    EXPECT_TRUE(upgradesAtMoney.is_null());
    EXPECT_EQ(upgradesAtUpgrade, File("upgrades.json"));
    EXPECT_FALSE(upgradesAtUpgrade.is_null());
    // Base damage 1 plus 5 from the first level: the recompute is finished before the observer is
    // told.
    EXPECT_DOUBLE_EQ(damageAtUpgrade, 6);
    EXPECT_DOUBLE_EQ(State().GetUpgradePrice(line), 150);
}

TEST_F(UpgradesTest, AnUnaffordablePurchaseDoesNothing) {
    State().mainResource = 99.99;
    State().PurchaseUpgrade(world->Line(1));
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(State().mainResource, 99.99);
    EXPECT_EQ(State().GetUpgradeLevel(world->Line(1)), 0);
    // Counts writes, so even saving unchanged values would fail here. The money's key is checked
    // separately because it lives in the preference store.
    EXPECT_EQ(world->saveStore.SetCount(), 0);
    EXPECT_FALSE(world->preferences.HasKey(PlayerState::MAIN_RESOURCE_LOW_NAME));
}

// A line is offered once the player's boatLevel reaches the line's own; money alone, even 1e9,
// does not open it.
struct AvailableCase {
    const char* name;
    int lineBoatLevel;  // given to every line
    int boatLevel;
    double money;
    bool expected;
};

TEST_F(UpgradesTest, AnUpgradeIsAvailableWhenSomeOfferedLineIsAffordable) {
    const AvailableCase cases[] = {
        {"cheapest line is 50", 0, 0, 49, false},
        {"exactly the cheapest", 0, 0, 50, true},
        {"lines wait for a better boat", 1, 0, 1e9, false},
        {"the boat reached", 1, 1, 50, true},
    };
    for (const AvailableCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild([&](GlobalConfig& config) {
            for (UpgradeConfig& line : config.upgrades) line.boatLevel = c.lineBoatLevel;
        });
        // Set after Rebuild, which would otherwise replace the state that holds them.
        State().boatLevel = c.boatLevel;
        State().mainResource = c.money;
        EXPECT_EQ(State().HasAvailableUpgrade(), c.expected);
    }
}

// The line's next level costs 50 x 1.5 = 75, below the 100 of the Damage line. With 75 in hand,
// only the line already at its limit can make the answer true.
TEST_F(UpgradesTest, AvailabilityIgnoresTheLinesLimit) {
    Rebuild([](GlobalConfig& config) { config.upgrades[2].maxValue = 1; });  // the 50 line
    State().purchasedUpgrades.Set(&world->config->upgrades[2], 1);
    State().mainResource = 75;  // its next level
    EXPECT_TRUE(State().HasAvailableUpgrade());
}

TEST_F(UpgradesTest, UnderTheEconomysTruthfulMarkALineAtItsLimitIsNotAvailable) {
    Rebuild([](GlobalConfig& config) {
        // Same setup as the test before, with this switch on, so the answer for 75 turns from true
        // to false.
        config.economy.markSkipsMaxedLines = true;
        config.upgrades[2].maxValue = 1;  // the 50 line
    });
    State().purchasedUpgrades.Set(&world->config->upgrades[2], 1);
    State().mainResource = 75;  // its next level, and less than any other line costs
    EXPECT_FALSE(State().HasAvailableUpgrade());
    // The maxed line is passed over without ending the search: another affordable line still
    // counts.
    State().mainResource = 100;  // the Damage line
    EXPECT_TRUE(State().HasAvailableUpgrade());
}

// Runs an action on its first upgrade call.
struct UpgradeMeddler : IUpgradeObserver {
    UpgradeMeddler(std::string n, Log& l) : name(std::move(n)), log(l) {}
    void OnUpgrade(UpgradeType) override {
        log.push_back(name);
        // The exchange empties the member before the call, so the action runs once, and it moves
        // the running function into a temporary. That matters when the action destroys this
        // observer: the lambda outlives its owner. For the same reason the name is logged first
        // and no member is touched after the action.
        if (action) std::exchange(action, nullptr)();
    }
    std::string name;
    // Shared by all the meddlers, so one list shows the order across them. It must outlive them.
    Log& log;
    std::function<void()> action;
};

TEST_F(UpgradesTest, UpgradeObserversMayComeAndGoDuringTheCall) {
    Log calls;
    auto oldBoat = std::make_unique<UpgradeMeddler>("oldBoat", calls);
    UpgradeMeddler newBoat("newBoat", calls), remover("remover", calls), removed("removed", calls),
        stays("stays", calls);
    // Observers are told in the order they were added, so the positions matter: "removed" sits
    // behind "remover" and has not been told yet when it is taken out.
    auto& list = State().upgradeObservers;
    list.Add(&remover);
    list.Add(oldBoat.get());
    list.Add(&removed);
    list.Add(&stays);
    // A boat upgrade replaces the boat: the new one registers while the old one is told, and the
    // old one goes away.
    oldBoat->action = [&] {
        State().AddUpgradeObserver(&newBoat);
        State().RemoveUpgradeObserver(oldBoat.get());
        oldBoat.reset();
    };
    remover.action = [&] { State().RemoveUpgradeObserver(&removed); };

    State().mainResource = 1e6;
    State().PurchaseUpgrade(world->Line(4));
    // "removed" is skipped although it was listed when the call began, "newBoat" waits for the
    // next call although it was added during this one, and "stays" is still reached after
    // "oldBoat" is destroyed.
    EXPECT_EQ(calls, (Log{"remover", "oldBoat", "stays"}));
    calls.clear();
    State().PurchaseUpgrade(world->Line(4));
    EXPECT_EQ(calls, (Log{"remover", "stays", "newBoat"}));
}

TEST_F(UpgradesTest, MemberPricesUseTheWholePartOfThePower) {
    // The powers are 1, 1.8, 3.24, 5.832 and 10.4976, cut to 1, 1, 3, 5 and 10. The first two
    // levels therefore cost the same; without the cut, level 1 would cost 36.
    const int expected[] = {20, 20, 60, 100, 200};  // 20 x floor(1.8^level)
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level);
        if (level > 0) State().membersStates.Set(&Diver(), level);
        EXPECT_EQ(State().GetMemberLevel(Diver()), level);
        EXPECT_EQ(State().GetMemberPrice(Diver()), expected[level]);
        State().pearlResource = expected[level];
        EXPECT_TRUE(State().CanPurchaseMember(Diver()));
        State().pearlResource = expected[level] - 1;
        EXPECT_FALSE(State().CanPurchaseMember(Diver()));
    }
}

// The level shown is one more than the stored level, and the price follows the shown one: 10 x
// floor(1.8^1) = 10, then 10 x floor(1.8^2) = 30. The damage effect uses the stored level, so an
// untrained default member adds nothing.
TEST_F(UpgradesTest, ADefaultMemberStartsAtLevelOneAndCountsItsStoredLevel) {
    EXPECT_EQ(State().GetMemberLevel(Deckhand()), 1);
    EXPECT_EQ(State().GetMemberPrice(Deckhand()), 10);
    State().pearlResource = 10;
    State().PurchaseMember(Deckhand());
    EXPECT_EQ(State().pearlResource, 0);
    EXPECT_EQ(*State().membersStates.Find(&Deckhand()), 1);
    EXPECT_EQ(State().GetMemberLevel(Deckhand()), 2);
    EXPECT_EQ(State().GetMemberPrice(Deckhand()), 30);
    EXPECT_DOUBLE_EQ(State().damage, 3);  // 1 + 2 x stored level 1
}

TEST_F(UpgradesTest, HiringSpendsSavesTellsThenRecomputesAndTellsEachEffect) {
    State().pearlResource = 20;
    nlohmann::json membersAtPearls, membersAtMember;
    std::vector<std::pair<double, float>> statsAtCall;  // reward, crit chance
    recorder->onCall = [&](const std::string& entry) {
        if (entry.starts_with("pearls")) membersAtPearls = File("members.json");
        if (entry == "member") membersAtMember = File("members.json");
        // Taken on every call, so the indexes below match the log: 0 pearls, 1 member, 2 the
        // FishValue effect, 3 the CritChance effect.
        statsAtCall.emplace_back(State().reward, State().critChance);
    };
    State().PurchaseMember(Diver());  // FishValue x1.1, then CritChance +1
    EXPECT_EQ(log, (Log{"pearls -20", "member", "upgrade 0", "upgrade 7"}));
    EXPECT_TRUE(membersAtPearls.is_null());
    EXPECT_EQ(membersAtMember, File("members.json"));
    EXPECT_FALSE(membersAtMember.is_null());
    // An ASSERT, because the lines below index into the vector and must not run if a call is
    // missing.
    ASSERT_EQ(statsAtCall.size(), 4u);
    EXPECT_DOUBLE_EQ(statsAtCall[1].first, 1);  // nothing recomputed yet when the member is told
    EXPECT_DOUBLE_EQ(statsAtCall[2].first, 1.1);
    EXPECT_FLOAT_EQ(statsAtCall[2].second, 0);  // each effect recomputes just before its call
    EXPECT_FLOAT_EQ(statsAtCall[3].second, 0.01f);
    EXPECT_EQ(world->saveStore.Load("pearlResource.json", "pearlResource", -1), 0);
}

TEST_F(UpgradesTest, AnUnaffordableMemberIsNotHired) {
    State().pearlResource = 19;
    State().PurchaseMember(Diver());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(State().pearlResource, 19);
    EXPECT_EQ(State().GetMemberLevel(Diver()), 0);
    EXPECT_EQ(world->saveStore.SetCount(), 0);
}

TEST_F(UpgradesTest, ItemsAreFoundAndLevelledWithDoublingCopies) {
    const ItemConfig& hook = Item(0);
    State().AddItem(hook);
    State().AddItem(0);  // by index into the item list
    State().AddItem(hook);
    EXPECT_EQ(State().GetItemState(hook), (ItemState{0, 3}));
    EXPECT_TRUE(log.empty());  // a level-0 item changes nothing anyone shows
    EXPECT_FALSE(File("items.json").is_null());

    // Level 0 to 1 takes 2^0 = 1 of the three copies and level 1 to 2 takes 2^1 = 2, which leaves
    // none. UpgradeItem spends copies only: no pearl entry appears in the log.
    State().UpgradeItem(hook);
    EXPECT_EQ(State().GetItemState(hook), (ItemState{1, 2}));
    EXPECT_EQ(State().GetItemNextLevelCount(hook), 2);
    State().UpgradeItem(hook);
    EXPECT_EQ(State().GetItemState(hook), (ItemState{2, 0}));
    EXPECT_EQ(log, (Log{"item 10", "item 10"}));
}

struct ItemLevelCase {
    int level;  // -1 = not owned
    int copies;
    int price;
};

// An item not owned is quoted like one at level 0: 1 copy and 8 pearls. At level 3 it is 2^3 = 8
// copies and 8 x 8 = 64 pearls.
TEST_F(UpgradesTest, TheNextItemLevelCostsTwoToTheLevelInCopiesAndPrice) {
    const ItemLevelCase cases[] = {{-1, 1, 8}, {0, 1, 8}, {1, 2, 16}, {3, 8, 64}};
    for (const ItemLevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        Rebuild({});
        const ItemConfig& charm = Item(1);  // price 8
        if (c.level >= 0) State().itemsStates.Set(&charm, ItemState{c.level, 0});
        EXPECT_EQ(State().GetItemNextLevelCount(charm), c.copies);
        EXPECT_EQ(State().GetItemPrice(charm), c.price);
    }
    Rebuild({});
    // Asking about an item not owned gives level 0 with no copies.
    EXPECT_EQ(State().GetItemState(Item(1)), (ItemState{0, 0}));
}

TEST_F(UpgradesTest, AnItemLevelSavesAndRecomputesBeforeItIsTold) {
    const ItemConfig& charm = Item(1);  // CritChance +5: counts while owned, equipped or not
    // One copy is just enough for the first level.
    State().AddItem(charm);
    nlohmann::json itemsAtCall;
    float critAtCall = -1;
    recorder->onCall = [&](const std::string&) {
        itemsAtCall = File("items.json");
        critAtCall = State().critChance;
    };
    State().UpgradeItem(charm);
    EXPECT_EQ(log, (Log{"item 11"}));
    EXPECT_EQ(itemsAtCall, File("items.json"));
    EXPECT_FLOAT_EQ(critAtCall, 0.05f);
    EXPECT_FALSE(State().IsEquipedItem(charm));
}

TEST_F(UpgradesTest, EquippingSavesTheSlotsRecomputesAllThenTellsTheSlot) {
    const ItemConfig& hook = Item(0);  // Damage +3 while equipped
    State().AddItem(hook);
    // Raised to level 1 first, since a level-0 item has no effect. The log is then cleared of the
    // "item 10" entry this leaves.
    State().UpgradeItem(hook);
    log.clear();
    nlohmann::json slotsAtCall;
    double damageAtCall = 0;
    recorder->onCall = [&](const std::string&) {
        slotsAtCall = File("items.json");
        damageAtCall = State().damage;
    };
    State().EquipItem(&hook, 1);
    EXPECT_EQ(log, (Log{"slot 1"}));
    EXPECT_EQ(slotsAtCall, File("items.json"));
    EXPECT_DOUBLE_EQ(damageAtCall, 4);
    EXPECT_TRUE(State().IsEquipedItem(hook));
    EXPECT_FALSE(State().IsEquipedItem(Item(2)));

    State().damage = 999;  // stale on purpose: emptying a slot recomputes everything
    // Slot 2 was already empty, yet the call still recomputes and tells the slot.
    State().EquipItem(nullptr, 2);
    EXPECT_EQ(State().itemSlots[2], nullptr);
    EXPECT_DOUBLE_EQ(State().damage, 4);
    State().EquipItem(nullptr, 1);
    EXPECT_DOUBLE_EQ(State().damage, 1);
    EXPECT_FALSE(State().IsEquipedItem(hook));
    EXPECT_EQ(log, (Log{"slot 1", "slot 2", "slot 1"}));
}

struct ItemLevelUpCase {
    const char* what;
    int level;  // -1 = not owned
    int copies;
    int pearls;
    bool levels;
};

// At level 2 the cost is 2^2 = 4 copies and 8 x 4 = 32 pearls, so 5 copies and 40 pearls leave 1
// and 8. The two "short" cases each miss by one in a single currency, which shows that the other
// is not spent either.
TEST_F(UpgradesTest, AnItemLevelUpPaysPearlsAndCopiesTogetherOrNothingAtAll) {
    const int top = PlayerState::MAX_ITEM_LEVEL;
    const ItemLevelUpCase cases[] = {
        {"level 0, one copy, the price", 0, 1, 8, true},
        {"level 2, four copies, more pearls", 2, 5, 40, true},
        {"one pearl short", 2, 4, 31, false},
        {"one copy short", 2, 3, 1000, false},
        {"never found", -1, 0, 1000, false},
        {"at the largest level", top, 1 << 30, 2147483647, false},
    };
    for (const ItemLevelUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild({});
        const ItemConfig& charm = Item(1);  // price 8 x 2^level
        if (c.level >= 0) State().itemsStates.Set(&charm, ItemState{c.level, c.copies});
        State().pearlResource = c.pearls;
        // Read before the level-up, because both figures double with the new level.
        const int price = State().GetItemPrice(charm);
        const int needed = State().GetItemNextLevelCount(charm);
        EXPECT_EQ(State().CanLevelUpItem(charm), c.levels);
        // Must agree with CanLevelUpItem, and reports whether anything was paid.
        EXPECT_EQ(State().LevelUpItem(charm), c.levels);
        if (c.levels) {
            EXPECT_EQ(State().GetItemState(charm), (ItemState{c.level + 1, c.copies - needed}));
            EXPECT_EQ(State().pearlResource, c.pearls - price);
            EXPECT_EQ(log, (Log{"pearls " + std::to_string(-price), "item 11"}));
        } else {
            EXPECT_EQ(State().pearlResource, c.pearls);
            EXPECT_EQ(State().GetItemState(charm), c.level >= 0 ? (ItemState{c.level, c.copies}) : ItemState{});
            EXPECT_TRUE(log.empty());
        }
    }
}

// UpgradeItem refuses silently: no copies are taken and no observer is told. The second item has
// plenty of copies, so only its level can be what stops it.
TEST_F(UpgradesTest, AnItemWithoutTheCopiesOrAtTheTopLevelIsNotRaised) {
    const ItemConfig& hook = Item(0);
    State().itemsStates.Set(&hook, ItemState{2, 3});  // 4 copies needed
    State().UpgradeItem(hook);
    State().itemsStates.Set(&Item(1), ItemState{PlayerState::MAX_ITEM_LEVEL, 1 << 30});
    State().UpgradeItem(Item(1));
    EXPECT_EQ(State().GetItemState(hook), (ItemState{2, 3}));
    EXPECT_EQ(State().GetItemState(Item(1)).level, PlayerState::MAX_ITEM_LEVEL);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace ruvi::test
