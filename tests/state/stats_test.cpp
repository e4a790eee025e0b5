/*
 * Checks how the player's derived numbers, such as damage, reward, prices and boat level, follow
 * from stored levels, items, members, fish and settings. A test plants these inputs straight into
 * the state of a small world, calls a Calculate method and compares the resulting fields. Planting
 * alone changes no derived number, so the recalculation has to come after it. The getters for the
 * hit damage, the next experience and the ascent gain work instead from the fields as they stand
 * at the call.
 */
#include <gtest/gtest.h>

#include "test_world.h"

namespace ruvi::test {
namespace {

// Sets stored levels directly: the purchase rules are tested on their own.
void Buy(TestWorld& world, int lineId, int level) {
    // The level is absolute, not added to the one before, and is stored under the address of the
    // line's config. Nothing is recalculated here.
    world.state.purchasedUpgrades.Set(&world.Line(lineId), level);
}

// No Calculate call is made: a new world already holds calculated stats. Chances are fractions and
// price reductions are factors, so 0 means no crits and 1 means the full price.
TEST(StatsTest, FreshPlayerWithDefaultSettings) {
    TestWorld world;
    const PlayerState& s = world.state;
    EXPECT_DOUBLE_EQ(s.damage, 1);
    EXPECT_DOUBLE_EQ(s.damageMult, 1);
    EXPECT_FLOAT_EQ(s.critChance, 0);
    EXPECT_FLOAT_EQ(s.critMultiply, 2);
    EXPECT_DOUBLE_EQ(s.netIncome, 0);
    EXPECT_DOUBLE_EQ(s.netMax, 1000);
    EXPECT_DOUBLE_EQ(s.reward, 1);
    EXPECT_DOUBLE_EQ(s.netPrice, 2);
    EXPECT_FLOAT_EQ(s.bossTime, 30);
    EXPECT_FLOAT_EQ(s.expMult, 2);
    EXPECT_FLOAT_EQ(s.upgradePriceReduction, 1);
    EXPECT_FLOAT_EQ(s.upgradeBoatPriceReduction, 1);
    EXPECT_EQ(s.boatLevel, 0);
}

TEST(StatsTest, SettingsAreReadAtEveryRecalculation) {
    TestWorld world;
    world.settings.Set("start_damage", 3.0f);
    world.settings.Set("NetMaxStart", 50.0f);
    world.settings.Set("boss_time", 12.0f);
    world.state.CalculateAll();
    EXPECT_DOUBLE_EQ(world.state.damage, 3);
    EXPECT_DOUBLE_EQ(world.state.netMax, 50);
    EXPECT_FLOAT_EQ(world.state.bossTime, 12);
}

// The additions are summed onto the start damage first and the multipliers then compound: (1 + 3 ×
// 5) × 1.1 × 1.1 = 19.36.
TEST(StatsTest, AdditiveAndMultiplicativeDamageCombine) {
    TestWorld world;
    Buy(world, 1, 3);  // Add 5 ×3
    Buy(world, 2, 2);  // Multiply 10 % ×2
    world.state.CalculateAll();
    EXPECT_NEAR(world.state.damage, 19.36, 1e-9);
    // An added value is returned with the damage multipliers already applied, 5 × 1.21 = 6.05,
    // while a multiplying one comes back as it is.
    EXPECT_NEAR(world.state.GetUpgradeValue(UpgradeType::Damage, 5, UpgradeAffectType::Add),
                6.05, 1e-9);
    EXPECT_EQ(world.state.GetUpgradeValue(UpgradeType::Damage, 5, UpgradeAffectType::Multiply), 5);
}

TEST(StatsTest, EquippedItemsCountForDamageButOwnedItemsCountForCrits) {
    TestWorld world;
    const ItemConfig& hook = world.config->items[0];   // Damage Add 3
    const ItemConfig& charm = world.config->items[1];  // CritChance Add 5
    world.state.itemsStates.Set(&hook, {2, 0});
    world.state.itemsStates.Set(&charm, {1, 0});
    world.state.CalculateAll();
    // The hook is owned at level 2 but sits in no slot, so damage stays 1. The charm is in no slot
    // either, yet its 5 % counts.
    EXPECT_DOUBLE_EQ(world.state.damage, 1);
    EXPECT_FLOAT_EQ(world.state.critChance, 0.05f);

    world.state.itemSlots[1] = &hook;
    world.state.CalculateAll();
    // Once in a slot the hook adds 3 for each of its two levels to the start damage of 1.
    EXPECT_DOUBLE_EQ(world.state.damage, 7);

    world.state.itemsStates.Set(&hook, {0, 1});  // a level-0 item does nothing
    world.state.CalculateAll();
    EXPECT_DOUBLE_EQ(world.state.damage, 1);
}

// The chance is a plain sum, 5 % × 2 levels = 0.1, even for a line marked Multiply. Multiplying
// the start chance of 0 would give 0.
TEST(StatsTest, CritChanceIgnoresTheAffectType) {
    TestWorld world([](GlobalConfig& config) {
        config.upgrades[6].affectType = UpgradeAffectType::Multiply;  // CritChance 5
    });
    Buy(world, 7, 2);
    world.state.CalculateCritChance();
    EXPECT_FLOAT_EQ(world.state.critChance, 0.1f);
}

// The deckhand adds 2 to the start damage of 1. The diver's fish value compounds per level, 1.1 ×
// 1.1 = 1.21, and reaches the net price through the reward, while the crit chance adds up, 2 × 1
// %.
TEST(StatsTest, MembersCountWithTheirStoredLevelOnly) {
    TestWorld world;
    const TeamMemberConfig& deckhand = world.config->members[0];  // default, Damage Add 2
    const TeamMemberConfig& diver = world.config->members[1];     // FishValue ×1.1, Crit +1 %
    world.state.membersStates.Set(&deckhand, 1);
    world.state.membersStates.Set(&diver, 2);
    world.state.CalculateAll();
    EXPECT_DOUBLE_EQ(world.state.damage, 3);
    EXPECT_NEAR(world.state.reward, 1.21, 1e-12);
    EXPECT_NEAR(world.state.netPrice, 2 * 1.21, 1e-12);
    EXPECT_FLOAT_EQ(world.state.critChance, 0.02f);
}

// The reward is 1 + reputation × ascent rate × experience, with a rate of 0.01 here: 1 + 150 ×
// 0.01 × 4 = 7. The gain divides the factor after an ascent by the present one; the ascent banks
// expNext × expMult on top of exp, so 4 + 4 = 8 gives 13.
TEST(StatsTest, RewardGrowsWithReputationAndBankedExperience) {
    TestWorld world;
    world.state.reputation = 150;
    world.state.exp = 4;
    world.state.CalculateReward();
    EXPECT_DOUBLE_EQ(world.state.reward, 7);
    EXPECT_DOUBLE_EQ(world.state.netPrice, 14);
    world.state.expNext = 4;
    world.state.expMult = 1;
    EXPECT_DOUBLE_EQ(world.state.GetAscentFactor(8), 13);
    EXPECT_DOUBLE_EQ(world.state.GetAscentGain(), 13.0 / 7);
}

TEST(StatsTest, TheEconomysAscentRateScalesWhatBankedExperienceAdds) {
    TestWorld world([](GlobalConfig& config) { config.economy.ascentRate = 0.001; });
    world.state.reputation = 500;
    world.state.exp = 4;
    world.state.expNext = 8;
    world.state.expMult = 1;
    world.state.CalculateReward();
    EXPECT_DOUBLE_EQ(world.state.reward, 3);
    // An ascent would bring the experience to 4 + 8 = 12, a factor of 1 + 500 × 0.001 × 12 = 7
    // against the present 3.
    EXPECT_DOUBLE_EQ(world.state.GetAscentGain(), 7.0 / 3);
    EXPECT_TRUE(world.state.CanAscend());  // the original rule: always
}

// With no experience banked the present factor is 1, so the gain equals the new factor. The limit
// is inclusive: a gain of exactly 3 is enough.
TEST(StatsTest, TheEconomysMinimumGainHoldsTheAscentBack) {
    TestWorld world([](GlobalConfig& config) { config.economy.ascentMinGain = 3; });
    world.state.reputation = 100;
    world.state.exp = 0;
    world.state.expMult = 1;
    world.state.expNext = 1;  // ×2
    EXPECT_FALSE(world.state.CanAscend());
    world.state.expNext = 2;  // ×3
    EXPECT_TRUE(world.state.CanAscend());
}

// The last flag decides: the second fish has only the first flag set and adds nothing.
TEST(StatsTest, ReputationSumsCapturedKindsOnly) {
    TestWorld world;
    const auto& fishes = world.config->fishes;
    world.state.fishStates.Set(&fishes[0].fishConfig, {0, true, true});
    world.state.fishStates.Set(&fishes[1].fishConfig, {1, true, false});
    world.state.fishStates.Set(&world.config->bossFishes[1].fishConfig, {6, true, true});
    world.state.CalculateReputation();
    EXPECT_EQ(world.state.reputation, 10 + 200);
}

// Reductions add up per level and do not compound: 10 × 2 % and 4 × 5 % both take off 20 %.
TEST(StatsTest, PriceFactorsAndBoatLevel) {
    TestWorld world;
    Buy(world, 6, 10);  // ReduceBoatPrice 2 %
    Buy(world, 5, 4);   // ReducePrice 5 %
    Buy(world, 4, 2);   // NewBoat
    world.state.CalculateAll();
    EXPECT_FLOAT_EQ(world.state.upgradeBoatPriceReduction, 0.8f);
    EXPECT_FLOAT_EQ(world.state.upgradePriceReduction, 0.8f);
    EXPECT_EQ(world.state.boatLevel, 2);
}

TEST(StatsTest, BoatLevelFollowsTheLastBoatLineFirstBought) {
    TestWorld world([](GlobalConfig& config) {
        UpgradeConfig second = config.upgrades[3];
        second.id = 9;
        // The list grows before any line is bought, since push_back may move the lines and levels
        // are stored by their address.
        config.upgrades.push_back(second);
    });
    Buy(world, 9, 1);
    Buy(world, 4, 3);
    world.state.CalculateBoat();
    EXPECT_EQ(world.state.boatLevel, 3);
    Buy(world, 9, 2);  // raising a line keeps its buying position
    world.state.CalculateBoat();
    EXPECT_EQ(world.state.boatLevel, 3);
}

// Damage staying at 1 despite two stored levels shows that the other types leave it alone; its own
// type then gives 1 + 2 × 5 = 11.
TEST(StatsTest, RecalculateByUpgradeTouchesOnlyWhatDependsOnTheType) {
    TestWorld world;
    Buy(world, 1, 2);
    Buy(world, 8, 1);
    world.state.RecalculateByUpgrade(UpgradeType::NetIncome);
    EXPECT_DOUBLE_EQ(world.state.netIncome, 10);
    EXPECT_DOUBLE_EQ(world.state.damage, 1);
    world.state.RecalculateByUpgrade(UpgradeType::ChestSpeed);
    EXPECT_DOUBLE_EQ(world.state.damage, 1);
    world.state.RecalculateByUpgrade(UpgradeType::Damage);
    EXPECT_DOUBLE_EQ(world.state.damage, 11);
}

// The factor, 5 by default, is never stored in the damage field, so a changed setting counts at
// the next call without a recalculation.
TEST(StatsTest, GoldModeAppliesTheGoldFactorAtEachHit) {
    TestWorld world;
    world.state.damage = 10;
    EXPECT_DOUBLE_EQ(world.state.GetDamage(), 10);
    world.state.gold = true;
    EXPECT_DOUBLE_EQ(world.state.GetDamage(), 50);
    world.settings.Set("gold_damage", 3.0f);
    EXPECT_DOUBLE_EQ(world.state.GetDamage(), 30);
}

TEST(StatsTest, ExpNextIsTruncatedInSinglePrecision) {
    TestWorld world;
    world.state.expNext = 7;
    EXPECT_EQ(world.state.GetExpNext(), 14);
    // This factor tells truncating from rounding, which would give 11.
    world.state.expMult = 1.55f;
    EXPECT_EQ(world.state.GetExpNext(), 10);  // 10.85 truncated
}

}  // namespace
}  // namespace ruvi::test
