/*
 * Checks the lookups of a small filled config and the weighted draw behind its random items. Fish
 * are picked by position with wrap-around, chests and items by their id, and random items by
 * weight. ScriptedRandom hands out queued numbers, so each draw has a known result.
 */
#include <gtest/gtest.h>

#include "scripted_random.h"
#include "state/records/global_config.h"
#include "state/records/weighted_draw.h"
#include "test_world.h"

namespace ruvi::test {
namespace {

// Position 7 of 5 fish is 7 - 5 = 2, and position 3 of 2 bosses is 1. The index -1 has to land on
// the last fish, which a bare % would not do, since in C++ it keeps the negative sign. A wave's
// goal may come from either list.
TEST(GlobalConfigTest, GetFishWrapsTheIndexOntoItsList) {
    GlobalConfig config;
    FillSmallConfig(config);  // 5 fish, 2 bosses
    EXPECT_EQ(config.GetFish(7, false).fishConfig.fishName, "fishC");
    EXPECT_EQ(config.GetFish(0, false).fishConfig.fishName, "fishA");
    EXPECT_EQ(config.GetFish(3, true).fishConfig.fishName, "bossB");
    EXPECT_EQ(config.GetFish(-1, false).fishConfig.fishName, "fishE");
    EXPECT_EQ(config.levels[0].waves[2].GetGoalFish(config).fishConfig.fishName, "bossA");
    EXPECT_EQ(config.levels[0].waves[1].GetGoalFish(config).fishConfig.fishName, "fishB");
}

TEST(GlobalConfigTest, LookupsByIdFindTheFirstMatchOrNothing) {
    GlobalConfig config;
    FillSmallConfig(config);
    ASSERT_NE(config.GetChestConfig(3), nullptr);
    EXPECT_EQ(config.GetChestConfig(3)->type, ChestType::Pearls);
    EXPECT_EQ(config.GetChestConfig(99), nullptr);
    ASSERT_NE(config.GetItemConfig(11), nullptr);
    EXPECT_EQ(config.GetItemConfig(11)->icon, "item_02");
    // Item 1 exists as a position but not as an id, so the lookup must not fall back to the
    // position.
    EXPECT_EQ(config.GetItemConfig(1), nullptr);
}

// The weights, the scripted draw on the scale from 0 to their sum, and the index it must select.
struct DrawCase {
    std::vector<float> weights;
    float r;
    int expected;
};

class WeightedDrawTest : public ::testing::TestWithParam<DrawCase> {};

// For weights 1, 0, 3 the running sums are 1, 1, 4. A draw of 1.5 passes the first two and stops
// at index 2.
TEST_P(WeightedDrawTest, ReturnsTheFirstIndexWhoseRunningSumReachesTheDraw) {
    const DrawCase& c = GetParam();
    ScriptedRandom random;
    random.QueueFloat(c.r);
    EXPECT_EQ(WeightedDraw(c.weights, [](float w) { return w; }, random), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeightedDrawTest,
                         ::testing::Values(DrawCase{{1, 0, 3}, 1.0f, 0},    // tie goes early
                                           DrawCase{{1, 0, 3}, 1.5f, 2},    // zero weight skipped
                                           DrawCase{{1, 0, 3}, 4.0f, 2},    // top end included
                                           DrawCase{{1, 0, 3}, 0.0f, 0},    // bottom end
                                           DrawCase{{0, 0, 0}, 0.0f, 0},    // all zero: first
                                           DrawCase{{0.1f, 0.2f, 0.3f}, 0.6f, 2}));

// The sums are again 1, 1, 4, so 1.0 selects position 0 and 2.5 position 2. The result is a
// position in the item list, not an item id.
TEST(GlobalConfigTest, RandomItemDrawsOverItemWeights) {
    GlobalConfig config;
    FillSmallConfig(config);  // weights 1, 0, 3
    ScriptedRandom random;
    random.QueueFloat(1.0f);
    random.QueueFloat(2.5f);
    EXPECT_EQ(config.GetRandomItem(random), 0);
    EXPECT_EQ(config.GetRandomItem(random), 2);
}

}  // namespace
}  // namespace ruvi::test
