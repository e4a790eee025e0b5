/*
 * Drives the spawners with frames of chosen length and reads the result from the live fish set.
 * Each spawner adds its frame time to a timer and brings a fish whenever that passes two seconds,
 * carrying the rest over. For each ordinary fish the random source supplies the kind, the height
 * and the depth in that order, so the tests queue draws in the same order. A boss wave adds a
 * single boss through the player state that the spawners share.
 */
#include <gtest/gtest.h>

#include "platform/render/sorting_group.h"
#include "scene/fish.h"
#include "scene/fish_spawn_system.h"
#include "scene/fishing_scene.h"
#include "scene/scene_world.h"

namespace ruvi::test {
namespace {

// Kinds are told apart by the address of their config, so the argument must be the object inside
// world.config, not a copy.
int CountKind(const SceneWorld& world, const FishConfig& kind) {
    int n = 0;
    for (const Fish* fish : world.assets.fishSet.items) n += fish->fishConfig == &kind ? 1 : 0;
    return n;
}

TEST(FishSpawnRhythmTest, FirstFishJustAfterTwoSecondsThenOneEveryTwo) {
    SceneWorld world;
    // Quarter-second frames add up exactly: at 2 s the timer equals the duration, which is not enough.
    for (int i = 0; i < 8; ++i) world.Frame(0.25f);
    EXPECT_EQ(world.LiveFish(), 0u);
    world.Frame(0.25f);
    EXPECT_EQ(world.LiveFish(), 2u);  // one from each side
    // The 0.25 s left over counts: seven more frames bring the timer to exactly 2 s, which is not
    // enough, and the eighth passes it.
    for (int i = 0; i < 7; ++i) world.Frame(0.25f);
    EXPECT_EQ(world.LiveFish(), 2u);
    world.Frame(0.25f);
    EXPECT_EQ(world.LiveFish(), 4u);
}

TEST(FishSpawnRhythmTest, ALongFrameSpawnsSeveralAndKeepsTheRest) {
    SceneWorld world;
    // 4.5 s holds two full durations of 2 s and leaves 0.5 s, so each of the two spawners brings
    // two fish in one frame.
    world.Frame(4.5f);
    EXPECT_EQ(world.LiveFish(), 4u);
    EXPECT_FLOAT_EQ(world.built.leftSpawner->timer, 0.5f);
    EXPECT_FLOAT_EQ(world.built.rightSpawner->timer, 0.5f);
}

TEST(FishSpawnRhythmTest, SpawnersStandJustOutsideTheViewOnBothSides) {
    SceneWorld world;
    const float left = world.built.leftSpawner->GetTransform().Position().x;
    const float right = world.built.rightSpawner->GetTransform().Position().x;
    EXPECT_LT(left, -FishingLayout::ViewHalfWidth());
    EXPECT_GT(right, FishingLayout::ViewHalfWidth());
    // Fish are released beyond ten units from the middle, so a spawner further out would lose its
    // fish at once.
    EXPECT_GT(left, -10.0f);
    EXPECT_LT(right, 10.0f);
}

// One wave and one draw. Fish and weights are paired up to the shorter list, and expected is an
// index into config.fishes, not a position in the wave.
struct MixCase {
    const char* name;
    std::vector<int> fishes;
    std::vector<float> weights;
    float draw;  // the uniform draw in [0, sum]
    int expected;
};

class FishSpawnMixTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(FishSpawnMixTest, WeightedChoiceFollowsTheWave) {
    const MixCase& c = GetParam();
    // The wave is changed while the world is set up, and false leaves out the built spawners, so
    // the one made below accounts for the only fish.
    SceneWorld world([&](GlobalConfig& config) {
        config.levels[0].waves[0].fishes = c.fishes;
        config.levels[0].waves[0].fishWeights = c.weights;
    }, false);
    FishSpawnSystem* spawner = nullptr;
    world.scene->CreateObject("Spawner", nullptr, [&](GameObject& object) {
        object.GetTransform().SetLocalPosition({5, 0, 0});
        spawner = &object.AddComponent<FishSpawnSystem>();
        // The spawner's links are set inside the creation callback, before the first frame runs
        // it.
        spawner->playerState = &world.state;
        spawner->globalConfig = &world.config;
        spawner->fishPool = &world.assets.fishPool;
        spawner->random = &world.random;
    });
    world.random.QueueFloat(c.draw);
    // Just over one duration, so exactly one fish comes and takes the queued draw as its kind.
    world.Frame(2.25f);
    ASSERT_EQ(world.LiveFish(), 1u);
    const FishConfig& chosen = world.config.fishes[static_cast<std::size_t>(c.expected)].fishConfig;
    EXPECT_EQ(world.assets.fishSet.items[0]->fishConfig, &chosen);
    EXPECT_TRUE(world.state.GetFishState(chosen).isReached);
}

// The first entry whose running sum reaches the draw wins. Weights 1, 0, 1 give sums 1, 1, 2, so a
// draw of 1.5 falls to the third entry and a draw of 1 to the first. With all weights zero the
// draw of 0 is reached at once.
INSTANTIATE_TEST_SUITE_P(Waves, FishSpawnMixTest, ::testing::Values(
    MixCase{"EmptyWaveTakesTheFirstFish", {}, {}, 0, 0},
    MixCase{"ExtraWeightsAreCut", {1, 2}, {1, 1, 5}, 2, 2},
    MixCase{"ExtraFishAreCut", {1, 2, 3}, {1, 1}, 2, 2},
    MixCase{"TieGoesToTheEarlierEntry", {1, 2}, {1, 1}, 1, 1},
    MixCase{"ZeroWeightIsSkippedPastItsTie", {1, 2, 3}, {1, 0, 1}, 1.5f, 3},
    MixCase{"ZeroWeightOnlyByAnExactTie", {1, 2, 3}, {1, 0, 1}, 1, 1},
    MixCase{"AllZeroWeightsTakeTheFirstEntry", {3, 4}, {0, 0}, 0, 3}),
    [](const ::testing::TestParamInfo<MixCase>& c) { return std::string(c.param.name); });

TEST(FishSpawnPlacementTest, SideDecidesFacingAndFishStartInTheBandAtTheirOwnDepth) {
    struct Side {
        float x;
        float scaleX;
    };
    // Only a spawner right of zero leaves the fish unmirrored; zero itself counts as the left
    // side.
    for (const Side side : {Side{5, 1}, Side{-5, -1}, Side{0, -1}}) {
        SCOPED_TRACE(side.x);
        SceneWorld world({}, false);
        world.scene->CreateObject("Spawner", nullptr, [&](GameObject& object) {
            object.GetTransform().SetLocalPosition({side.x, 0, 0});
            auto& s = object.AddComponent<FishSpawnSystem>();
            s.playerState = &world.state;
            s.globalConfig = &world.config;
            s.fishPool = &world.assets.fishPool;
            s.random = &world.random;
        });
        // Queued in the order the spawner draws them; swapped values would end up as the wrong
        // property. The depth draw of 0.25 ends as z -3.25.
        world.random.QueueFloat(0);    // kind
        world.random.QueueFloat(-1);   // y
        world.random.QueueFloat(0.25f);  // depth
        world.Frame(2.25f);
        ASSERT_EQ(world.LiveFish(), 1u);
        const Fish& fish = *world.assets.fishSet.items[0];
        const Vec3 at = fish.GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, side.x);
        EXPECT_FLOAT_EQ(at.y, -1);
        EXPECT_FLOAT_EQ(at.z, -3.25f);
        EXPECT_FLOAT_EQ(fish.GetTransform().LocalScale().x, side.scaleX);
        EXPECT_EQ(fish.GetGameObject().GetComponent<SortingGroup>()->sortingOrder, 1);
    }
}

TEST(FishSpawnBossTest, ABossWaveBringsExactlyOneBossBesideOrdinaryFish) {
    SceneWorld world([](GlobalConfig& config) { config.levels[0].waves[2].goalFish = 3; });
    world.state.waveNumber = 2;  // the boss wave; goal 3 wraps onto the second boss
    world.state.bossTime = 30;
    const FishConfig& boss = world.config.bossFishes[1].fishConfig;
    // A single short frame is enough, as the boss does not wait for the two-second timer. Both
    // spawners run in it, yet only one boss may appear.
    world.Frame();
    EXPECT_TRUE(world.state.isBossSpawned);
    EXPECT_FLOAT_EQ(world.state.bossCurrentTime, 30);
    EXPECT_EQ(CountKind(world, boss), 1);
    ASSERT_NE(world.state.bossFish, nullptr);
    EXPECT_EQ(world.state.bossFish->fishConfig, &boss);
    // Unlike an ordinary fish, a boss is not marked as reached just by being spawned.
    EXPECT_FALSE(world.state.GetFishState(boss).isReached);
    world.state.bossCurrentTime = 1000;  // the wave panel counts it down; keep the boss swimming
    // Long enough for the timers to pass 2 s and 4 s, which gives two fish from each side and no
    // second boss.
    world.Run(4.1f);
    EXPECT_EQ(CountKind(world, boss), 1);
    EXPECT_EQ(world.LiveFish(), 5u);  // the boss and two ordinary fish from each side
}

}  // namespace
}  // namespace ruvi::test
