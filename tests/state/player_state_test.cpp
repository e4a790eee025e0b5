/*
 * Checks what a PlayerState built by TestWorld does with fish ids, level lookup, the last-wave
 * test and observer registration. Each test makes its own world, and the callback edits the config
 * before the fish are numbered. The two flag-key lists are static members of PlayerState, so
 * worlds share them.
 */
#include <gtest/gtest.h>

#include "test_world.h"

namespace ruvi::test {
namespace {

TEST(PlayerStateTest, InitNumbersFishThenBossesAndBuildsTheFlagKeys) {
    TestWorld world([](GlobalConfig& config) {
        config.fishes.resize(10);
        for (auto& fish : config.fishes) fish.fishConfig.fishName = "f";
    });
    EXPECT_EQ(world.config->fishes[9].fishConfig.id, 9);
    EXPECT_EQ(world.config->bossFishes[0].fishConfig.id, 10);
    EXPECT_EQ(world.config->bossFishes[1].fishConfig.id, 11);
    // Ten fish and two bosses make 12 keys. The check stops the test on a wrong size, since index
    // 11 is read below.
    ASSERT_EQ(PlayerState::fishStateCapturedNames.size(), 12u);
    ASSERT_EQ(PlayerState::fishStateReachedNames.size(), 12u);
    EXPECT_EQ(PlayerState::fishStateCapturedNames[0], "fc0");
    EXPECT_EQ(PlayerState::fishStateReachedNames[11], "fr11");
}

TEST(PlayerStateTest, LevelsRepeatInACycle) {
    TestWorld world;  // 3 levels on maps 0, 1, 2
    // With three levels, 4 wraps to index 1, so offsets -1 and 1 give 0 and 2.
    world.state.levelNumber = 4;
    EXPECT_EQ(world.state.GetLevel(0).mapNumber, 1);
    EXPECT_EQ(world.state.GetLevel(-1).mapNumber, 0);
    EXPECT_EQ(world.state.GetLevel(1).mapNumber, 2);
    // The offset leads to -1, which must wrap to 2; in C++ a plain -1 % 3 is -1.
    world.state.levelNumber = 0;
    EXPECT_EQ(world.state.GetLevel(-1).mapNumber, 2);
}

TEST(PlayerStateTest, IsLastLevelOnlyOnTheLastWaveOfTheLevel) {
    TestWorld world;
    world.state.levelNumber = 2;  // five waves
    for (int wave = 0; wave < 5; ++wave) {
        world.state.waveNumber = wave;
        EXPECT_EQ(world.state.IsLastLevel(), wave == 4) << "wave " << wave;
    }
    // The loop left waveNumber at 4, the last wave.
    EXPECT_TRUE(world.state.GetWave().isBoss);
}

struct WaveRecorder : IWaveObserver {
    int goalProgress = 0;
    void OnGoalProgress() override { ++goalProgress; }
};

TEST(PlayerStateTest, AddWaveObserverCallsOnlyTheNewObserverOnce) {
    TestWorld world;
    WaveRecorder first, second;
    world.state.AddWaveObserver(&first);
    world.state.AddWaveObserver(&second);
    // A broadcast on the second registration would make this 2.
    EXPECT_EQ(first.goalProgress, 1);
    EXPECT_EQ(second.goalProgress, 1);
}

struct MoneyRecorder : IMainResourceObserver {
    int calls = 0;
    void OnMainResourceChange(double) override { ++calls; }
};

TEST(PlayerStateTest, RegisteringTwiceGivesTwoCallsAndRemovingOnceLeavesOne) {
    TestWorld world;
    MoneyRecorder recorder;
    world.state.AddMainResourceObserver(&recorder);
    world.state.AddMainResourceObserver(&recorder);
    world.state.mainResourceObservers.Notify([](auto& o) { o.OnMainResourceChange(1); });
    EXPECT_EQ(recorder.calls, 2);
    world.state.RemoverMainResourceObserver(&recorder);
    world.state.mainResourceObservers.Notify([](auto& o) { o.OnMainResourceChange(1); });
    EXPECT_EQ(recorder.calls, 3);
}

}  // namespace
}  // namespace ruvi::test
