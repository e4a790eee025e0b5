// The rules the scene's systems and the balance simulator share: the spawner's choice, the boss
// clock, the fishnet and the lucky wheel's pay-out.
#include <gtest/gtest.h>

#include "rules_test.h"
#include "state/fisher_clock.h"

namespace ruvi::test {
namespace {

using SceneRulesTest = RulesTest;

// A draw is matched against the running sums of the weights, here 1, 3 and 4. The upper bound
// belongs to its own fish: 1 still gives fishA and 3 still gives fishB, while 1.5 and 3.5 already
// fall to the next fish.
TEST_F(SceneRulesTest, TheSpawnerDrawsAWaveFishByItsWeight) {
    State().waveNumber = 1;  // fish 0, 1 and 2 with weights 1, 2 and 1
    const struct {
        float draw;
        const char* fish;
    } cases[] = {{0, "fishA"}, {1, "fishA"}, {1.5f, "fishB"}, {3, "fishB"}, {3.5f, "fishC"}, {4, "fishC"}};
    for (const auto& c : cases) {
        // The scripted source also checks that a queued value lies in the range asked for, so the
        // draw of 4 fails here if the range ends below the total weight.
        world->random.QueueFloat(c.draw);
        EXPECT_EQ(State().ChooseWaveFish(world->random).fishConfig.fishName, c.fish) << c.draw;
    }
}

TEST_F(SceneRulesTest, ABossComesOncePerTryAndItsClockStopsWhenItRunsOut) {
    State().bossTime = 1;
    EXPECT_EQ(State().SpawnBossIfDue(), nullptr) << "not a boss wave";
    State().waveNumber = 2;
    const FishTemplate* boss = State().SpawnBossIfDue();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->fishConfig.isBoss);
    EXPECT_FLOAT_EQ(State().bossCurrentTime, 1);
    EXPECT_EQ(State().SpawnBossIfDue(), nullptr) << "one boss a try";

    // The clock starts at 1: the first tick leaves 0.4, the second takes it to about -0.2 and
    // reports the end. The third finds it below zero and returns false, so the end is reported
    // once per try.
    EXPECT_FALSE(State().RunBossClock(0.6f));
    EXPECT_TRUE(State().RunBossClock(0.6f)) << "the tick it runs out";
    EXPECT_FALSE(State().RunBossClock(0.6f));
    EXPECT_LT(State().bossCurrentTime, 0) << "stopped once out";

    State().RestartBossWave();
    EXPECT_FLOAT_EQ(State().bossCurrentTime, 1);
    EXPECT_NE(State().SpawnBossIfDue(), nullptr) << "the restart brings the boss again";
    // A tick of 5 would run out a clock that stands at 1, so the unchanged value shows that the
    // tick was not counted at all.
    State().isLevelComplete = true;
    EXPECT_FALSE(State().RunBossClock(5));
    EXPECT_FLOAT_EQ(State().bossCurrentTime, 1) << "a complete level holds the clock";
}

TEST_F(SceneRulesTest, TheFishnetFillsToItsCapacityAndPaysItsCatch) {
    State().netIncome = 2;
    State().netMax = 5;
    State().netPrice = 3;
    EXPECT_FALSE(State().FillFishnet(1));
    EXPECT_DOUBLE_EQ(State().netValue, 2);
    // An income of 2 over a time of 2 adds 4 to the 2 already held; the sum of 6 is cut to the
    // capacity of 5.
    EXPECT_TRUE(State().FillFishnet(2)) << "the fill that makes it full";
    EXPECT_DOUBLE_EQ(State().netValue, 5);
    EXPECT_FALSE(State().FillFishnet(1)) << "full already";

    const double before = State().mainResource;
    // A catch of 5 at a price of 3, times the factor 2 passed in, pays 30.
    EXPECT_DOUBLE_EQ(State().EmptyFishnet(2), 30);
    EXPECT_DOUBLE_EQ(State().netValue, 0);
    EXPECT_DOUBLE_EQ(State().mainResource, before + 30);
    State().netIncome = 0;
    EXPECT_FALSE(State().FillFishnet(100));
    EXPECT_DOUBLE_EQ(State().netValue, 0) << "no net, no fill";
}

TEST_F(SceneRulesTest, TheWheelGrowsItsJackpotEverySpinAndPaysEachPrize) {
    const struct {
        RouletteReward kind;
        int pearls;       // paid, with the jackpot at 8 after its step
        int freeSpins;    // from 0
        int jackpotAfter;
    } cases[] = {
        {RouletteReward::CRIT, 0, 0, 8},  {RouletteReward::FISH, 0, 0, 8},     {RouletteReward::MONEY, 0, 0, 8},
        {RouletteReward::SPIN, 0, 2, 8},  {RouletteReward::JACKPOT, 8, 0, 4}, {RouletteReward::PEARL, 9, 0, 8},
    };
    for (const auto& c : cases) {
        // A new world for each prize keeps the free spins counting from 0 and the jackpot free of
        // the steps of earlier cases.
        Rebuild({});
        State().jackpot = PlayerState::JACKPOT_STEP;
        const int pearls = State().pearlResource;
        EXPECT_EQ(State().PayRoulette(c.kind, 3), c.pearls) << static_cast<int>(c.kind);
        EXPECT_EQ(State().pearlResource, pearls + c.pearls) << static_cast<int>(c.kind);
        EXPECT_EQ(State().freeSpins, c.freeSpins) << static_cast<int>(c.kind);
        EXPECT_EQ(State().jackpot, c.jackpotAfter) << static_cast<int>(c.kind);
    }
    // The last case was the pearl prize, which gives no free spins, so this call has none to use.
    EXPECT_FALSE(State().UseFreeSpin());
    State().freeSpins = 1;
    EXPECT_TRUE(State().UseFreeSpin());
    EXPECT_EQ(State().freeSpins, 0);
}

TEST_F(SceneRulesTest, TheFishermanSleepsUntilTheFirstClaimThenPullsAfterHisWait) {
    FisherClock clock;
    EXPECT_FALSE(clock.Run(State(), 100)) << "dormant before the first claim";
    State().questsClaimed = 1;
    // The 100 spent dormant are not counted towards the first wait: the clock still needs the full
    // FIRST_WAIT after the claim, reached by this call and the next together.
    EXPECT_FALSE(clock.Run(State(), FisherClock::FIRST_WAIT - 1));
    EXPECT_TRUE(clock.Run(State(), 1));
    const ChestTemplate* chest = clock.Pull(State(), world->random);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest, &world->config->chests[0]) << "money boxes before the tutorial chest";
    // No draw is queued, so the next wait comes out as the low end of its range.
    EXPECT_FLOAT_EQ(clock.timer, FisherClock::WAIT_MIN);
    State().LandCaughtChest(chest->chestConfig, world->random);
    ASSERT_EQ(State().playerChests.size(), 1u);
    EXPECT_FLOAT_EQ(State().playerChests[0]->time, chest->chestConfig.openTime);
}

}  // namespace
}  // namespace ruvi::test
