/*
 * Checks how hits, kills, waves, levels and ascents change the player's state, what observers are
 * told and what reaches the stores. A test sets fields on State() or edits the config through
 * Rebuild, acts through calls such as HitFish or NextLevel, then compares memory, saved values and
 * the log, which holds the observer calls in order. The recorder's onCall hook reads the stores in
 * the middle of an action, which shows whether a value was saved before or after observers heard
 * of it. Where a test uses both, Rebuild comes before the state fields it relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules_test.h"
#include "state/fish_body.h"

namespace ruvi::test {
namespace {

// A bare fish body with the content's lives. It skips FillLives, so cycle growth and the boss
// factor do not touch its starting lives. It keeps the config's address, so the config must
// outlive the fish.
struct TestFish : FishBody {
    explicit TestFish(const FishConfig& config) {
        fishConfig = &config;
        lives = config.lives;
    }
};

class FishingTest : public RulesTest {
protected:
    const FishConfig& Fish(size_t i) const { return world->config->fishes[i].fishConfig; }
    const FishConfig& Boss(size_t i) const { return world->config->bossFishes[i].fishConfig; }
    // Reads the balance back from the preferences, where it is kept under two names, and not from
    // State(), so a test can tell saved money from money in memory.
    double SavedMoney() const {
        return PlayerState::LoadDouble(world->preferences, PlayerState::MAIN_RESOURCE_LOW_NAME,
                                       PlayerState::MAIN_RESOURCE_HI_NAME);
    }
    // Kills a fresh fish of this kind with one hit.
    void Catch(const FishConfig& kind) {
        // One life left is enough for the default damage of 1 to kill. The pay does not shrink
        // with it: boss B caught this way still pays 100.
        TestFish fish(kind);
        fish.lives = 1;
        State().HitFish(fish);
    }
};

// One hit: it is critical when the draw is strictly below critChance, multiplied by bonusCritMult
// while isBonusCrit is set.
struct CritCase {
    float critChance;
    bool isBonusCrit;
    int bonusCritMult;
    float draw;
    bool critical;
};

TEST_F(FishingTest, CriticalHitsCompareTheDrawWithTheBonusedChance) {
    const CritCase cases[] = {
        {0.2f, true, 3, 0.5f, true},    // 0.5 < 0.6
        {0.2f, false, 3, 0.5f, false},  // the multiplier counts only while the bonus runs
        {0.0f, true, 3, 0.0f, false},   // no chance, no crit, even at the lowest draw
        {0.2f, false, 0, 0.19f, true},
        {0.2f, false, 0, 0.2f, false},  // the draw must be below the threshold
        {1.0f, false, 0, 1.0f, false},  // the draw includes 1
    };
    for (const CritCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chance " << c.critChance << " draw " << c.draw);
        // Starts each case afresh, so the log compared below holds this hit alone.
        Rebuild({});
        State().critChance = c.critChance;
        State().isBonusCrit = c.isBonusCrit;
        State().bonusCritMult = c.bonusCritMult;
        State().damage = 3;
        State().critMultiply = 2.5f;
        // Queues the draw that HitFish will take, so the outcome does not depend on chance.
        world->random.QueueFloat(c.draw);
        TestFish fish(Fish(4));  // 160 lives: survives either way
        State().HitFish(fish);
        // A critical hit takes 3 x 2.5 = 7.5 lives, an ordinary one 3.
        EXPECT_DOUBLE_EQ(fish.lives, c.critical ? 160 - 7.5 : 160 - 3);
        EXPECT_EQ(log, c.critical ? (Log{"crit", "fishDamage 3"}) : (Log{"fishDamage 3"}));
    }
}

// Three hits of 4 on 10 lives leave 6, 2 and then 0, since the last is cut off at zero. The
// killing hit pays and counts towards the goal before it reports its damage.
TEST_F(FishingTest, HitsWearAFishDownAndTheKillPaysOnceAndCounts) {
    State().damage = 4;
    TestFish fish(Fish(0));  // 10 lives, the goal of the first wave
    State().HitFish(fish);
    EXPECT_DOUBLE_EQ(fish.lives, 6);
    EXPECT_EQ(log, (Log{"fishDamage 4"}));
    State().HitFish(fish);
    State().HitFish(fish);
    EXPECT_DOUBLE_EQ(fish.lives, 0);  // not -2
    EXPECT_EQ(log, (Log{"fishDamage 4", "fishDamage 4", "money +1", "goalProgress", "fishDamage 4"}));
    EXPECT_NEAR(State().mainResource, 1, 1e-6);  // reward 1 x 10 lives x 0.1
    EXPECT_EQ(State().waveProgress, 1);
}

// The hit takes 2 x 5 x 3 = 30 lives, yet observers get the plain damage of 2. Code that shows or
// sums the reported number must not take it for the lives lost.
TEST_F(FishingTest, FishDamageReportsTheDamageStatNotTheHit) {
    State().damage = 2;
    State().gold = true;
    State().critChance = 1;
    State().critMultiply = 3;
    world->random.QueueFloat(0.5f);
    TestFish fish(Fish(4));
    State().HitFish(fish);
    EXPECT_DOUBLE_EQ(fish.lives, 160 - 2 * 5 * 3);  // gold damage, then the crit factor
    EXPECT_EQ(log, (Log{"crit", "fishDamage 2"}));
}

// Only the current wave's goal kind moves waveProgress; here that is fish 0, so fish 1 brings
// money and no goalProgress call.
TEST_F(FishingTest, CatchesOfOtherKindsPayButDoNotCount) {
    Catch(Fish(1));
    EXPECT_EQ(log, (Log{"money +2", "fishDamage 1"}));
    EXPECT_EQ(State().waveProgress, 0);
}

TEST_F(FishingTest, TheLastGoalOfAMiddleWaveMovesToTheNextWaveAndSavesIt) {
    State().isBossSpawned = true;
    std::vector<int> savedWaveAtCall;
    // Runs at each observer call and notes the stored wave, with -1 standing for a wave not saved
    // yet. Its entries therefore line up one to one with the log.
    recorder->onCall = [&](const std::string&) {
        savedWaveAtCall.push_back(world->preferences.GetInt("wave", -1));
    };
    for (int i = 0; i < 4; ++i) Catch(Fish(0));
    EXPECT_EQ(State().waveProgress, 4);
    log.clear();
    // The first four catches left three entries each (money, goal progress, damage); without
    // clearing them the comparison would not be about the fifth catch alone.
    savedWaveAtCall.clear();
    Catch(Fish(0));
    EXPECT_EQ(log, (Log{"money +1", "goalProgress", "nextWave", "fishDamage 1"}));
    // Saved after the goal progress and before the next-wave call.
    EXPECT_EQ(savedWaveAtCall, (std::vector<int>{-1, -1, 1, 1}));
    EXPECT_EQ(State().waveNumber, 1);
    EXPECT_EQ(State().waveProgress, 0);
    EXPECT_FALSE(State().isBossSpawned);
    EXPECT_FALSE(State().isLevelComplete);
}

// Unlike a middle wave, the last one is not followed by a move: the wave number stays 1, the
// progress stays at 5 and no "wave" is saved. Here levelComplete is told before goalProgress,
// while in a middle wave goalProgress comes before nextWave.
TEST_F(FishingTest, TheLastGoalOfTheLastWaveCompletesTheLevelAndStays) {
    Rebuild([](GlobalConfig& c) { c.levels[1].waves[1].goalCount = 5; });
    State().levelNumber = 1;
    State().waveNumber = 1;  // the last wave: boss B, goal now 5
    for (int i = 0; i < 4; ++i) Catch(Boss(1));
    log.clear();
    Catch(Boss(1));
    EXPECT_EQ(log, (Log{"money +100", "levelComplete", "goalProgress", "fishDamage 1"}));
    EXPECT_TRUE(State().isLevelComplete);
    EXPECT_EQ(State().waveNumber, 1);
    EXPECT_EQ(State().waveProgress, 5);
    EXPECT_FALSE(world->preferences.HasKey("wave"));

    log.clear();
    Catch(Boss(1));  // a sixth goal catch still pays, and nothing else moves
    EXPECT_EQ(log, (Log{"money +100", "fishDamage 1"}));
    EXPECT_EQ(State().waveProgress, 5);
    EXPECT_EQ(State().waveNumber, 1);
}

// The expected pay is lives x reward x rate, times bonusValueMult while isBonusValue is set, times
// 5 for gold. With 50 lives, reward 2 and the default rate of 0.1 that is 10; a multiplier of 2
// and gold make it 100.
struct RewardCase {
    const char* name;
    bool isBonusValue;
    int bonusValueMult;
    bool gold;
    float rewardPerFish;  // 0 = not configured; out of its range = the default
    double expected;
};

TEST_F(FishingTest, AFishPaysItsLivesTimesTheRatesAndBonuses) {
    const RewardCase cases[] = {
        {"plain", false, 0, false, 0, 10},
        {"value bonus and gold", true, 2, true, 0, 100},
        {"gold pays 5 whatever the gold damage", false, 0, true, 0, 50},
        {"a stopped bonus keeps no multiplier", false, 3, false, 0, 10},
        {"remote rate", false, 0, false, 0.5f, 50},
        {"a negative remote rate pays as the default", false, 0, false, -5, 10},
        {"a remote rate past its range pays as the default", false, 0, false, 1e30f, 10},
    };
    // A kind of the test's own, declared outside the loop so that it outlives every fish made from
    // it.
    FishConfig fifty;
    fifty.lives = 50;
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild({});
        // Changes what gold does to a hit. The gold rows still expect a factor of 5, so damage and
        // pay must not share this setting.
        world->settings.Set("gold_damage", 7);
        // A zero leaves the setting unset, which is a different path from setting a value that is
        // then rejected.
        if (c.rewardPerFish != 0) world->settings.Set("reward_per_fish", c.rewardPerFish);
        State().reward = 2;
        State().isBonusValue = c.isBonusValue;
        State().bonusValueMult = c.bonusValueMult;
        State().gold = c.gold;
        TestFish fish(fifty);
        State().RewardMainResourceFromFish(fish);
        // The rate is a float setting taken into double arithmetic: 0.1f is a hair above 0.1.
        EXPECT_NEAR(State().mainResource, c.expected, 1e-5);
        // One payment reads the rate once, also when the value turns out to be out of range.
        EXPECT_EQ(world->settings.ReadCount("reward_per_fish"), 1);
    }
}

// Each call sees the balance saved by the step before: 0 during the reward, 10.5 during the
// spending. An observer that needs the new balance must take it from the state, not from the
// store.
TEST_F(FishingTest, MoneyIsToldFirstAndSavedAfter) {
    std::vector<double> savedAtCall;
    recorder->onCall = [&](const std::string&) { savedAtCall.push_back(SavedMoney()); };
    State().RewardMainResource(10.5);
    State().SpendMainResource(14);  // no balance check: the callers do that
    EXPECT_EQ(log, (Log{"money +10.5", "money -14"}));
    EXPECT_EQ(savedAtCall, (std::vector<double>{0, 10.5}));
    EXPECT_DOUBLE_EQ(State().mainResource, -3.5);
    EXPECT_DOUBLE_EQ(SavedMoney(), -3.5);
}

// Negative amounts, NaN and infinity are dropped whole: no call, no change, no save. A NaN or an
// infinity added to the balance would spoil every later sum.
TEST_F(FishingTest, ARewardThatIsNotAnAmountPaysNothingAndLeavesTheMoney) {
    State().RewardMainResource(10);
    for (const double bad : {-5.0, -1e300, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(bad);
        log.clear();
        State().RewardMainResource(bad);
        EXPECT_TRUE(log.empty());
        EXPECT_DOUBLE_EQ(State().mainResource, 10);
        EXPECT_DOUBLE_EQ(SavedMoney(), 10);
    }
}

// Follows the same order as money, but in the save store: -1 at the first call means that no
// pearls were saved yet. Spending does not check the balance here either, so 7 - 9 leaves -2.
TEST_F(FishingTest, PearlsAreToldFirstAndSavedAfter) {
    std::vector<int> savedAtCall;
    auto saved = [&] { return world->saveStore.Load("pearlResource.json", "pearlResource", -1); };
    recorder->onCall = [&](const std::string&) { savedAtCall.push_back(saved()); };
    State().RewardPearlResource(7);
    State().SpendPearlResource(9);
    EXPECT_EQ(log, (Log{"pearls +7", "pearls -9"}));
    EXPECT_EQ(savedAtCall, (std::vector<int>{-1, 7}));
    EXPECT_EQ(State().pearlResource, -2);
    EXPECT_EQ(saved(), -2);
}

TEST_F(FishingTest, AffordabilityIncludesTheExactAmount) {
    State().mainResource = 10;
    State().pearlResource = 5;
    EXPECT_TRUE(State().HasMainResource(10));
    EXPECT_FALSE(State().HasMainResource(10.01));
    EXPECT_TRUE(State().HasPearlResource(5));
    EXPECT_FALSE(State().HasPearlResource(6));
}

// A rate changed between two calls applies to the second only. Experience goes 1 x 1, then 2 x 4,
// giving 9; applying the new rate to the whole sum would give 12. Experience is saved without
// telling the observers.
TEST_F(FishingTest, IncomeOfTimeAndExperienceReadTheirRatesAtEachUse) {
    State().reward = 2;
    EXPECT_DOUBLE_EQ(State().GetRewardOfTime(500), 1000);
    world->settings.Set("reward_per_second", 3);
    EXPECT_DOUBLE_EQ(State().GetRewardOfTime(500), 3000);

    State().RewardExp(1);
    world->settings.Set("exp_per_minute", 4);
    State().RewardExp(2);
    EXPECT_EQ(State().expNext, 9);
    EXPECT_EQ(world->saveStore.Load("exp.json", "expNext", -1), 9);
    EXPECT_TRUE(log.empty());
}

// Levels count from 0 and a cycle has three of them, so lives are 10 x growth to the power of
// level / 3, rounded down. Level 7 with growth 2 is in the third cycle: 10 x 2 x 2 = 40.
struct CycleCase {
    double growth;
    int level;
    double lives;  // of fish A (content lives 10)
};

// Growth reaches the pay through the lives alone. At level 7 with growth 2 and reward 2 a catch
// pays 2 x 40 x 0.1 = 8; multiplying the pay by the growth again would give 32.
TEST_F(FishingTest, TheEconomysCycleGrowthRaisesLivesAndPayOncePastTheLastLevel) {
    const CycleCase cases[] = {
        {1, 4, 10},   // the original rule: the fourth level is the first again
        {2, 2, 10},   // the first pass is the content as written
        {2, 3, 20},   // three levels: level 3 starts the second cycle
        {2, 7, 40},
        {1.5, 6, 22.5},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "growth " << c.growth << " level " << c.level);
        Rebuild([&](GlobalConfig& config) { config.economy.cycleGrowth = c.growth; });
        State().levelNumber = c.level;
        State().reward = 2;
        EXPECT_DOUBLE_EQ(State().GetFishLives(Fish(0)), c.lives);
        // This fish was not filled by FillLives and has one life left, so its pay has to come from
        // the lives its kind has at the current level.
        Catch(Fish(0));
        EXPECT_NEAR(State().mainResource, 2 * c.lives * 0.1, 1e-6);  // "reward_per_fish" is a float
    }
}

// FillLives fixes the lives that the pay is based on, so a level change while the fish swims does
// not alter its worth.
TEST_F(FishingTest, AFishPaysByTheLivesItCameWithAfterTheLevelChanges) {
    Rebuild([](GlobalConfig& config) { config.economy.cycleGrowth = 100; });
    State().levelNumber = 2;  // the last level of the first cycle
    State().reward = 2;
    TestFish fish(Fish(0));
    State().FillLives(fish);
    EXPECT_DOUBLE_EQ(fish.lives, 10);
    // It swims on into the next cycle, where its kind has 100 times the lives.
    State().levelNumber = 3;
    // Lowers only what is left to hit; the 10 lives it came with still set the pay.
    fish.lives = 1;
    State().HitFish(fish);
    EXPECT_NEAR(State().mainResource, 2 * 10 * 0.1, 1e-6);  // not 2 * 1000 * 0.1
}

// A boss gets the larger of its own lives and 30 times those of the level's first goal fish. Level
// 0 gives 30 x 10 = 300, so its own 500 stand; level 2 gives 30 x 40 = 1200. In the second cycle
// the goal fish has 80 lives, hence 2400, with the growth counted once.
TEST_F(FishingTest, UnderTheEconomysBossFactorABossStandsUpToItsLevelsFish) {
    EXPECT_DOUBLE_EQ(State().GetFishLives(Boss(0)), 500);  // the original rule: its own lives
    Rebuild([](GlobalConfig& config) {
        config.economy.bossLivesInGoalFish = 30;
        config.economy.cycleGrowth = 2;
    });
    EXPECT_DOUBLE_EQ(State().GetFishLives(Boss(0)), 500);  // more than 30 of fish A (10 lives)
    EXPECT_DOUBLE_EQ(State().GetFishLives(Fish(0)), 10);   // ordinary fish keep theirs
    State().levelNumber = 2;  // the first goal is fish C (40 lives)
    EXPECT_DOUBLE_EQ(State().GetFishLives(Boss(0)), 1200);
    State().levelNumber = 5;  // the same level in the second cycle
    EXPECT_DOUBLE_EQ(State().GetFishLives(Boss(0)), 2400);
}

// With incomeFishPerSecond set, income is fish per second x goal fish's lives x pay rate, and
// "reward_per_second" drops out. Level 0 gives 0.5 x 10 x 0.1 = 0.5, so 100 seconds at reward 2
// bring 100.
TEST_F(FishingTest, UnderTheEconomysFishRateIncomeOfTimeCountsTheLevelsGoalFish) {
    Rebuild([](GlobalConfig& config) { config.economy.incomeFishPerSecond = 0.5; });
    State().reward = 2;
    // ("reward_per_fish" is a float, so the figures are near, not equal.) Level 0's first goal
    // is fish A, 10 lives paying 0.1 each: half a fish a second pays 0.5 a
    // second per unit of reward.
    EXPECT_NEAR(State().GetLevelIncome(), 0.5, 1e-5);
    EXPECT_NEAR(State().GetRewardOfTime(100), 100, 1e-5);
    world->settings.Set("reward_per_second", 3);  // no longer read
    EXPECT_NEAR(State().GetRewardOfTime(100), 100, 1e-5);
    // The test wrote the reward straight into the state, so it has to ask for the price itself.
    // NextLevel below brings it up to date without such a call.
    State().CalculateNetPrice();
    EXPECT_NEAR(State().netPrice, 2 * 2 * 0.5, 1e-5);
    // The next level's goal is fish C (40 lives); the fishnet's price follows at once.
    State().NextLevel();
    // Fish C raises the level income to 0.5 x 40 x 0.1 = 2, four times that of level 0.
    EXPECT_NEAR(State().GetRewardOfTime(100), 400, 1e-5);
    EXPECT_NEAR(State().netPrice, 2 * 2 * 2.0, 1e-5);
}

// The pearls depend on both the economy setting and the kind: a boss pays none without the
// setting, and an ordinary fish pays none with it.
TEST_F(FishingTest, BossesPayTheEconomysPearls) {
    Catch(Boss(0));
    EXPECT_EQ(State().pearlResource, 0);  // the original rule pays none
    Rebuild([](GlobalConfig& config) { config.economy.bossPearls = 3; });
    Catch(Fish(0));
    EXPECT_EQ(State().pearlResource, 0);
    Catch(Boss(0));
    EXPECT_EQ(State().pearlResource, 3);
    EXPECT_EQ(world->saveStore.Load("pearlResource.json", "pearlResource", -1), 3);
}

TEST_F(FishingTest, StartLevelClearsTheBossAndTellsTheWaveObservers) {
    State().isBossSpawned = true;
    State().StartLevel();
    EXPECT_FALSE(State().isBossSpawned);
    EXPECT_EQ(log, (Log{"levelStart"}));
}

// The best level rises only when the level just entered passes it: from 3 to 4 leaves a best of 5,
// from 5 to 6 raises it to 6.
struct NextLevelCase {
    int level;
    int best;
    int expectedBest;
};

// In contrast to money, the new level is already stored when nextLevel and levelStart are told, so
// both calls read level + 1 from the preferences.
TEST_F(FishingTest, NextLevelResetsTheWavesSavesThenTellsAndStarts) {
    const NextLevelCase cases[] = {{3, 5, 5}, {5, 5, 6}, {0, 0, 1}};
    for (const NextLevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        Rebuild({});
        State().levelNumber = c.level;
        State().bestLevel = c.best;
        State().waveNumber = 2;
        State().waveProgress = 1;
        State().isLevelComplete = true;
        State().isBossSpawned = true;
        std::vector<int> savedLevelAtCall;
        recorder->onCall = [&](const std::string&) {
            savedLevelAtCall.push_back(world->preferences.GetInt("level", -1));
        };
        State().NextLevel();
        EXPECT_EQ(log, (Log{"nextLevel", "levelStart"}));
        EXPECT_EQ(savedLevelAtCall, (std::vector<int>{c.level + 1, c.level + 1}));
        EXPECT_EQ(State().levelNumber, c.level + 1);
        EXPECT_EQ(State().bestLevel, c.expectedBest);
        EXPECT_EQ(world->preferences.GetInt("best_level", -1), c.expectedBest);
        EXPECT_EQ(world->preferences.GetInt("wave", -1), 0);
        EXPECT_EQ(State().waveNumber, 0);
        EXPECT_EQ(State().waveProgress, 0);
        EXPECT_FALSE(State().isLevelComplete);
        EXPECT_FALSE(State().isBossSpawned);
    }
}

// A kind without a record yields the empty state with id 0, not its own id. Reaching sets one flag
// and leaves the other as it was, and it makes no observer call: the only log entry comes from the
// catch.
TEST_F(FishingTest, FirstReachIsRecordedOnceAndKeepsTheCaptureFlag) {
    const FishConfig& kind = Fish(2);  // id 2
    EXPECT_EQ(State().GetFishState(kind), (FishState{0, false, false}));
    State().DetectFirstReach(kind);
    EXPECT_EQ(State().GetFishState(kind), (FishState{2, true, false}));
    EXPECT_EQ(world->preferences.GetInt("fr2", -1), 1);
    EXPECT_EQ(world->preferences.GetInt("fc2", -1), 0);

    // Plants a value the rules would not write, so a needless second save would show by turning it
    // back into 1.
    world->preferences.SetInt("fr2", 7);
    State().DetectFirstReach(kind);  // already reached: not saved again
    EXPECT_EQ(world->preferences.GetInt("fr2", -1), 7);

    const FishConfig& caught = Fish(3);
    State().DetectFirstCatch(caught);
    State().DetectFirstReach(caught);
    EXPECT_EQ(State().GetFishState(caught), (FishState{3, true, true}));
    EXPECT_EQ(log, (Log{"reputation 40"}));
}

// The flag is saved and the reputation recounted before the observers hear of it, so they may read
// either. A catch does not mark the kind as reached, and the fish that was only reached adds
// nothing to the reputation of 100.
TEST_F(FishingTest, FirstCatchSavesRecountsReputationAndTellsOnce) {
    const FishConfig& kind = Boss(0);  // id 5, reputation 100
    State().DetectFirstReach(Fish(0));
    State().reward = 123;  // not recomputed by a capture
    int savedFlagAtCall = -1;
    int reputationAtCall = -1;
    recorder->onCall = [&](const std::string&) {
        savedFlagAtCall = world->preferences.GetInt("fc5", -1);
        reputationAtCall = State().reputation;
    };
    State().DetectFirstCatch(kind);
    // The repeated catch must stay silent; the log below still has one entry.
    State().DetectFirstCatch(kind);
    EXPECT_EQ(log, (Log{"reputation 100"}));
    EXPECT_EQ(savedFlagAtCall, 1);
    EXPECT_EQ(reputationAtCall, 100);
    EXPECT_EQ(State().GetFishState(kind), (FishState{5, false, true}));
    EXPECT_DOUBLE_EQ(State().reward, 123);
    EXPECT_EQ(world->preferences.GetInt("fr0", -1), 1);  // every known kind is written
}

// Calls an action once, on its first fish-damage call.
struct FishDamageMeddler : IFishDamageObserver {
    // Keeps a reference to the log, so the log must be declared before the observers that write to
    // it.
    FishDamageMeddler(std::string n, Log& l) : name(std::move(n)), log(l) {}
    void OnFishDamage(double, FishBody&) override {
        log.push_back(name);
        // Moves the action out of the member before running it. It then runs once, and it may
        // destroy this very object, because the function being run no longer lives inside it.
        // Nothing may touch a member after this call.
        if (action) std::exchange(action, nullptr)();
    }
    std::string name;
    Log& log;
    std::function<void()> action;
};

// Calls follow the order of adding. An observer removed during a pass is not called later in that
// pass, and one added during a pass waits for the next.
TEST_F(FishingTest, FishDamageObserversMayComeAndGoDuringTheCall) {
    Log calls;
    // On the heap, unlike the others, so that it can be destroyed in the middle of its own call.
    auto self = std::make_unique<FishDamageMeddler>("self", calls);
    FishDamageMeddler remover("remover", calls), removed("removed", calls), adder("adder", calls),
        added("added", calls), stays("stays", calls);
    auto& list = State().fishDamageObservers;
    list.Add(self.get());
    list.Add(&remover);
    list.Add(&removed);
    list.Add(&adder);
    list.Add(&stays);
    // The first one leaves and is gone at once, as a component destroyed in the call would be.
    self->action = [&] {
        // Leaves the list before it is destroyed; the other way round the list would hold a
        // dangling pointer.
        list.Remove(self.get());
        self.reset();
    };
    // The removed observer stands right after this one, so it is still waiting for its turn when
    // it is taken out.
    remover.action = [&] { list.Remove(&removed); };
    adder.action = [&] { list.Add(&added); };

    TestFish fish(Fish(4));
    State().HitFish(fish);
    EXPECT_EQ(calls, (Log{"self", "remover", "adder", "stays"}));
    calls.clear();
    State().HitFish(fish);
    // The newcomer is called last, as it joined at the end of the list.
    EXPECT_EQ(calls, (Log{"remover", "adder", "stays", "added"}));
}

// The gathered experience is banked with the old multiplier, before expMult is recomputed: 5 + 10
// x 1.5 = 20, where the new multiplier of 1 would give 15. Level and wave go back to 0 while the
// best level stays.
TEST_F(FishingTest, AnAscentBanksTheRunsExperienceRaisesTheRewardAndReplaysLevelOne) {
    const FishConfig& caught = world->config->fishes[0].fishConfig;
    State().fishStates.Set(&caught, FishState{caught.id, true, true});
    State().exp = 5;
    // The capture was written straight into fishStates, so reputation and reward have to be
    // recomputed before they serve as the starting point.
    State().CalculateAll();
    const int r = State().reputation;
    // Without reputation the experience would not change the reward, and the last two checks would
    // prove nothing.
    ASSERT_GT(r, 0);
    State().levelNumber = 7;
    State().bestLevel = 9;
    State().waveNumber = 3;
    State().waveProgress = 2;
    State().isLevelComplete = true;
    State().expNext = 10;
    State().expMult = 1.5f;  // as an Exp upgrade would make it: recomputed to 1 below
    const int gathered = State().GetExpNext();
    ASSERT_EQ(gathered, 15);
    const double rewardBefore = State().reward;
    std::vector<int> savedExpAtCall;
    recorder->onCall = [&](const std::string&) {
        // Reads the file during the levelStart call, which shows that the banked experience is
        // stored before the new run is announced.
        savedExpAtCall.push_back(File("exp.json").value("exp", -1));
    };
    State().Ascend();
    EXPECT_EQ(log, (Log{"levelStart"}));
    EXPECT_EQ(savedExpAtCall, (std::vector<int>{20}));
    EXPECT_EQ(State().exp, 20);
    EXPECT_EQ(State().expNext, 0);
    EXPECT_EQ(State().levelNumber, 0);
    EXPECT_EQ(State().bestLevel, 9);
    EXPECT_EQ(State().waveNumber, 0);
    EXPECT_EQ(State().waveProgress, 0);
    EXPECT_FALSE(State().isLevelComplete) << "the first level of the new run must be played";
    EXPECT_EQ(world->preferences.GetInt("level", -1), 0);
    // The reward follows the banked experience at once.
    EXPECT_DOUBLE_EQ(State().reward, rewardBefore / (1 + r / 100.0 * 5) * (1 + r / 100.0 * 20));
    EXPECT_GT(State().reward, rewardBefore);
}

// Home is the level rounded down to a multiple of three: 7 goes to 6 and 5 to 3, while 3 is
// already the start of its cycle and stays.
TEST_F(FishingTest, UnderTheEconomysAscentKeepsCycleGoingHomeReplaysTheCyclesFirstLevel) {
    const int cases[][2] = {{7, 6}, {2, 0}, {3, 3}, {5, 3}};  // three levels a cycle: level → home
    for (const auto& [level, home] : cases) {
        SCOPED_TRACE(level);
        Rebuild([](GlobalConfig& config) { config.economy.ascentKeepsCycle = true; });
        State().levelNumber = level;
        State().waveNumber = 1;
        State().Ascend();
        EXPECT_EQ(State().levelNumber, home);
        EXPECT_EQ(State().waveNumber, 0);
        EXPECT_EQ(world->preferences.GetInt("level", -1), home);
    }
}

}  // namespace
}  // namespace ruvi::test
