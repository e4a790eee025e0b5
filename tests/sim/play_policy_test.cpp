/*
 * Checks the decisions of the simulated player one at a time: what to buy, whom to hire, what to
 * equip, when to retry a boss and when to go home. Each test builds a small TestWorld, writes the
 * few state fields the decision depends on, and asks PlayPolicy directly, with no simulator
 * running. The chosen lines, members and items come back as pointers, with null for no choice.
 */
#include "sim/play_policy.h"

#include <gtest/gtest.h>

#include "state/fish_body.h"
#include "state/test_world.h"

namespace ruvi {
namespace {

TEST(PlayPolicy, BuysTheCheapestOfferedLineTheMoneyCovers) {
    const struct {
        const char* what;
        double money;
        int boatLevel;
        int expectedId;  // 0: nothing
    } cases[] = {
        {"too poor for anything", 10, 0, 0},
        {"the fish value line at 50 is cheapest", 60, 0, 3},
        {"enough for several", 5000, 0, 3},
    };
    for (const auto& c : cases) {
        test::TestWorld world;
        world.state.mainResource = c.money;
        const UpgradeConfig* line = PlayPolicy::CheapestUpgrade(world.state);
        EXPECT_EQ(line != nullptr ? line->id : 0, c.expectedId) << c.what;
    }
}

TEST(PlayPolicy, SkipsLinesOfABoatNotOwnedAndLinesAtTheirLimit) {
    test::TestWorld world([](GlobalConfig& c) {
        c.upgrades[2].boatLevel = 1;  // fish value needs the second boat
        c.upgrades[0].maxValue = 1;   // damage stops at one level
    });
    world.state.mainResource = 150;
    // One purchase brings the damage line to its maxValue of 1, so it drops out along with fish
    // value. The money equals the fishnet line's price, which shows that an exact sum is enough.
    world.state.purchasedUpgrades.Set(&world.config->upgrades[0], 1);
    const UpgradeConfig* line = PlayPolicy::CheapestUpgrade(world.state);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->id, 8) << "the fishnet line at 150 is the only one offered and affordable";
}

TEST(PlayPolicy, HiresOnlyUnlockedMembersThePearlsCover) {
    test::TestWorld world;
    world.state.pearlResource = 25;
    const TeamMemberConfig* member = PlayPolicy::CheapestMember(world.state);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->id, 1) << "the diver needs level 3";
    // At 100 this member is beyond the 25 pearls while the second is still locked, so nobody is
    // left to hire. Raising bestLevel to 3 then unlocks the second with the pearls unchanged.
    world.state.membersStates.Set(&world.config->members[0], 3);  // its next level costs 100
    EXPECT_EQ(PlayPolicy::CheapestMember(world.state), nullptr);
    world.state.bestLevel = 3;
    EXPECT_EQ(PlayPolicy::CheapestMember(world.state)->id, 2);
}

TEST(PlayPolicy, EquipsALevelledItemIntoAnEmptySlotFirst) {
    test::TestWorld world;
    EXPECT_EQ(PlayPolicy::ItemToEquip(world.state).first, nullptr);
    world.state.itemsStates.Set(&world.config->items[0], ItemState{1, 0});
    // The first number is the level, so this item is known but still at level 0 and must be passed
    // over.
    world.state.itemsStates.Set(&world.config->items[2], ItemState{0, 1});
    const auto [item, slot] = PlayPolicy::ItemToEquip(world.state);
    EXPECT_EQ(item, &world.config->items[0]) << "a level-0 item does nothing yet";
    EXPECT_EQ(slot, 0);
}

TEST(PlayPolicy, RetriesABossOnlyOnceTheEscapedOneHasLeft) {
    test::TestWorld world;
    world.state.waveNumber = 2;  // the boss wave of the first level
    world.state.bossCurrentTime = 0;
    EXPECT_TRUE(PlayPolicy::ShouldRetryBoss(world.state));
    // Either obstacle alone must block the retry: first a boss still present with the time at 0,
    // then time left with no boss.
    FishBody boss;
    world.state.bossFish = &boss;
    EXPECT_FALSE(PlayPolicy::ShouldRetryBoss(world.state));
    world.state.bossFish = nullptr;
    world.state.bossCurrentTime = 3;
    EXPECT_FALSE(PlayPolicy::ShouldRetryBoss(world.state));
}

// The factors noted beside the rows fit 1 + reputation x experience / 100, with expNext doubled
// before it joins exp. For 50, 2, 4 that is 1 + 50 x 2 / 100 = 2 now and 1 + 50 x (2 + 8) / 100 =
// 6 after, exactly the triple that is enough once the run has stalled.
TEST(PlayPolicy, GoesHomeWhenTheRunHasStalledAndTheExperienceTriplesTheReward) {
    const struct {
        int reputation, exp, expNext;
        float stalled;
        bool worth;
    } cases[] = {
        // The experience multiplier is 2 without experience lines.
        {50, 0, 2, PlayPolicy::STALL_SECONDS, true},       // x1 -> x3
        {50, 0, 2, PlayPolicy::STALL_SECONDS - 1, false},  // still travelling now and then
        {50, 0, 1, PlayPolicy::STALL_SECONDS, false},      // x1 -> x2
        {10, 0, 9, PlayPolicy::STALL_SECONDS, false},      // x1 -> x2.8
        {50, 2, 2, PlayPolicy::STALL_SECONDS, false},      // x2 -> x4
        {50, 2, 4, PlayPolicy::STALL_SECONDS, true},       // x2 -> x6
        {50, 0, 29, 0, true},                              // x1 -> x30: worth it even while travelling
        {50, 0, 9, 0, false},                              // x1 -> x10: not before the run stalls
    };
    for (const auto& c : cases) {
        test::TestWorld world;
        world.state.reputation = c.reputation;
        world.state.exp = c.exp;
        world.state.expNext = c.expNext;
        EXPECT_EQ(PlayPolicy::IsAscentWorthTaking(world.state, c.stalled), c.worth)
            << c.reputation << " " << c.exp << " " << c.expNext << " " << c.stalled;
    }
}

}  // namespace
}  // namespace ruvi
