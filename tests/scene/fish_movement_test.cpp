/*
 * Puts fish at chosen places in a SceneWorld with its spawners stopped and checks how one frame or
 * a timed run steers, moves and releases them. A fish without a swim direction gets one in the
 * next frame, from the queued draws or, for a boss, from the boss time; a fish that has one keeps
 * it, apart from turning at the edges of the band. Fish that leave go back to the pool and so drop
 * out of the live set, which is what the tests look at.
 */
#include <gtest/gtest.h>

#include "scene/fish.h"
#include "scene/scene_world.h"

namespace ruvi::test {
namespace {

class FishMovementTest : public ::testing::Test {
protected:
    SceneWorld world;
    void SetUp() override { world.StopSpawners(); }

    // A fish whose velocity the next steering pass chooses.
    Fish& Fresh(int kind, Vec3 at) {
        // Clearing the flag makes the next frame choose a velocity, so draws must be queued before
        // that frame.
        Fish& fish = world.PlaceFish(kind, at);
        fish.hasSwimDirection = false;
        return fish;
    }
};

TEST_F(FishMovementTest, AFishAtZeroHeadsForPositiveX) {
    Fish& fish = Fresh(0, {0, -2, -3});
    // Zero is the border between the sides and counts as the left one, so the draw is a positive
    // speed.
    world.random.QueueFloat(1.5f);
    world.Frame();
    EXPECT_TRUE(fish.hasSwimDirection);
    EXPECT_FLOAT_EQ(fish.swimDirection.x, 1.5f);
    EXPECT_FLOAT_EQ(fish.swimDirection.z, 0);
}

TEST_F(FishMovementTest, AFishFromTheRightCrossesAndLeavesThePoolFirstFrameBeyondMinusTen) {
    Fish& fish = Fresh(0, {6, -2, -3});
    world.random.QueueFloat(-2);  // horizontal, the fastest
    world.random.QueueFloat(0);   // vertical
    Handle<Fish> handle(&fish);
    // 512 frames of 1/64 s at 2 units/s end exactly on -10, which is not beyond it.
    world.Run(8);
    EXPECT_TRUE(world.assets.fishSet.Contains(&fish));
    EXPECT_FLOAT_EQ(fish.GetTransform().Position().x, -10);
    // One more step of 2/64 takes the fish to -10.03125, past the limit, and it is released in
    // that same frame.
    world.Frame();
    EXPECT_FALSE(world.assets.fishSet.Contains(&fish));
    EXPECT_FALSE(fish.GetGameObject().ActiveSelf());
    EXPECT_EQ(world.assets.fishPool.Waiting(fish.fishConfig->fishName), 1u);
}

TEST_F(FishMovementTest, OrdinarySpeedIsOneToTwoUnitsASecondTowardsTheFarSide) {
    for (float draw : {-1.0f, -1.5f, -2.0f}) {
        Fish& fish = Fresh(0, {6, -2, -3});
        world.random.QueueFloat(draw);
        world.Frame();
        EXPECT_FLOAT_EQ(fish.swimDirection.x, draw);
        EXPECT_NEAR(fish.GetTransform().Position().x, 6 + draw * SceneWorld::FRAME, 1e-5f);
        world.assets.fishPool.Release(fish);
    }
}

TEST_F(FishMovementTest, ABossCrossesTwelveUnitsInTheBossTime) {
    struct Case {
        float bossTime;
        float speed;
    };
    // Twelve units in 30 s make 0.4 units a second, and in 60 s 0.2; the sign leads away from the
    // side the boss starts on. No draw is queued, as the speed comes from bossTime.
    for (const Case c : {Case{30, 0.4f}, Case{60, 0.2f}}) {
        world.state.bossTime = c.bossTime;
        // The countdown must be above zero, or the bosses would be released as escaped.
        world.state.bossCurrentTime = c.bossTime;
        Fish& boss = Fresh(5, {3, -2, -3});
        Fish& fromLeft = Fresh(6, {-3, -2, -3});
        world.Frame();
        EXPECT_FLOAT_EQ(boss.swimDirection.x, -c.speed);
        EXPECT_FLOAT_EQ(fromLeft.swimDirection.x, c.speed);
        world.assets.fishPool.Release(boss);
        world.assets.fishPool.Release(fromLeft);
    }
}

TEST_F(FishMovementTest, ABossStillSwimmingWhenTheTimeRunsOutEscapesButACaughtOneFlies) {
    world.state.bossTime = 30;
    world.state.bossCurrentTime = 5;
    Fish& swimming = world.PlaceFish(5, {2, -2, -3}, {-0.4f, 0, 0});
    Fish& caught = world.PlaceFish(6, {-2, -2, -3}, {0.4f, 0, 0});
    caught.isCaught = true;
    caught.isJump = true;  // already in flight
    // A frame with time left shows that it is the countdown reaching zero, not the position, that
    // sends the boss away.
    world.Frame();
    EXPECT_TRUE(world.assets.fishSet.Contains(&swimming));
    world.state.bossCurrentTime = 0;
    world.Frame();
    EXPECT_FALSE(world.assets.fishSet.Contains(&swimming));
    EXPECT_TRUE(world.assets.fishSet.Contains(&caught));
}

TEST_F(FishMovementTest, TheBandTurnsTheVerticalSpeedBackWithTheSameSize) {
    const float top = world.config.swimingLine;
    const float bottom = world.config.swimingBottomLine;
    // Both outer fish start 0.1 outside the band and head further out, so one frame must flip y,
    // 0.5 to -0.5 and -0.75 to 0.75.
    Fish& high = world.PlaceFish(0, {0, top + 0.1f, -3}, {1, 0.5f, 0});
    Fish& low = world.PlaceFish(1, {0, bottom - 0.1f, -3}, {1, -0.75f, 0});
    Fish& inside = world.PlaceFish(2, {0, (top + bottom) / 2, -3}, {1, 0.25f, 0});
    world.Frame();
    EXPECT_FLOAT_EQ(high.swimDirection.y, -0.5f);
    EXPECT_FLOAT_EQ(low.swimDirection.y, 0.75f);
    EXPECT_FLOAT_EQ(inside.swimDirection.y, 0.25f);
}

TEST_F(FishMovementTest, ReleasesDuringThePassNeitherSkipNorRepeatAFish) {
    std::vector<Fish*> leaving;
    // A step of 2/64 takes 9.99 to about 10.02, so all of these leave in the same pass, as does
    // the one at -9.99 on the other side.
    for (int i = 0; i < 5; ++i) leaving.push_back(&world.PlaceFish(i % 5, {9.99f, -2, -3}, {2, 0, 0}));
    Fish& staying = world.PlaceFish(0, {0, -2, -3}, {1, 0, 0});
    leaving.insert(leaving.begin() + 2, &world.PlaceFish(1, {-9.99f, -2, -3}, {-2, 0, 0}));
    world.Frame();
    EXPECT_EQ(world.LiveFish(), 1u);
    EXPECT_TRUE(world.assets.fishSet.Contains(&staying));
    // Exactly one step of 1/64: a skipped fish would still be at 0 and one visited twice would be
    // at 2/64.
    EXPECT_NEAR(staying.GetTransform().Position().x, SceneWorld::FRAME, 1e-6f);
    for (Fish* fish : leaving) EXPECT_FALSE(fish->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace ruvi::test
