/*
 * Checks the life of a pooled fish: Spawn hands out a waiting fish of the kind or makes a copy and
 * puts it in the live set, and Release takes it out again and queues it under its fish name. The
 * queue for a name is opened by Spawn, not by Release, and holds at most fifty. A fish that cannot
 * be queued is destroyed instead, which is complete only after the next frame. A reused fish must
 * carry nothing over from its earlier life, neither flags nor running tweens.
 */
#include <gtest/gtest.h>

#include "platform/physics2d/collider2d.h"
#include "scene/fish.h"
#include "scene/scene_world.h"

namespace ruvi::test {
namespace {

class FishPoolTest : public ::testing::Test {
protected:
    // With false the world starts without scene objects, which the exact object count below relies
    // on. The members after it refer into world.config, so world has to be declared first.
    SceneWorld world{{}, false};
    const FishTemplate& kindA = world.config.fishes[0];
    const std::string poolA = kindA.fishConfig.fishName;

    Fish& Spawn(const FishTemplate& kind) {
        Fish* fish = world.assets.fishPool.Spawn(*world.scene, kind);
        EXPECT_NE(fish, nullptr);
        return *fish;
    }
};

TEST_F(FishPoolTest, FirstSpawnMakesACopyAndOpensTheKindsQueue) {
    EXPECT_FALSE(world.assets.fishPool.items.contains(poolA));
    Fish& fish = Spawn(kindA);
    EXPECT_TRUE(world.assets.fishPool.items.contains(poolA));
    // The queue exists but is empty, as the new copy went straight to the caller.
    EXPECT_EQ(world.assets.fishPool.Waiting(poolA), 0u);
    EXPECT_TRUE(fish.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(world.assets.fishSet.Contains(&fish));
    EXPECT_EQ(fish.fishConfig, &kindA.fishConfig);
    EXPECT_DOUBLE_EQ(fish.lives, kindA.fishConfig.lives);
}

TEST_F(FishPoolTest, SpawnFromAnEmptyQueueMakesAnotherCopy) {
    Fish& first = Spawn(kindA);
    Fish& second = Spawn(kindA);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(world.LiveFish(), 2u);
}

TEST_F(FishPoolTest, ReleaseQueuesTheFishOutOfTheLiveSetAndSpawnHandsTheSameOneBack) {
    Fish& fish = Spawn(kindA);
    GameObject& parent = world.scene->CreateObject("Parent");
    // A parent is set so that the release can be seen to detach the fish.
    fish.GetGameObject().SetParent(&parent);
    world.assets.fishPool.Release(fish);
    EXPECT_FALSE(fish.GetGameObject().ActiveSelf());
    EXPECT_EQ(fish.GetGameObject().Parent(), nullptr);
    EXPECT_FALSE(world.assets.fishSet.Contains(&fish));
    EXPECT_EQ(world.assets.fishPool.Waiting(poolA), 1u);

    Fish& again = Spawn(kindA);
    EXPECT_EQ(&again, &fish);
    EXPECT_TRUE(again.GetGameObject().ActiveSelf());
    EXPECT_TRUE(world.assets.fishSet.Contains(&again));
    EXPECT_EQ(world.assets.fishPool.Waiting(poolA), 0u);
}

TEST_F(FishPoolTest, TheFishThatWaitedLongestComesFirst) {
    Fish& a = Spawn(kindA);
    Fish& b = Spawn(kindA);
    // Released in the opposite order to their spawning, so the result shows that the time of
    // release decides, not age.
    world.assets.fishPool.Release(b);
    world.assets.fishPool.Release(a);
    EXPECT_EQ(&Spawn(kindA), &b);
    EXPECT_EQ(&Spawn(kindA), &a);
}

TEST_F(FishPoolTest, KindsKeepTheirOwnQueues) {
    Fish& a = Spawn(kindA);
    world.assets.fishPool.Release(a);
    Fish& b = Spawn(world.config.fishes[1]);
    EXPECT_NE(&b, &a);
    EXPECT_EQ(b.fishConfig, &world.config.fishes[1].fishConfig);
    EXPECT_EQ(world.assets.fishPool.Waiting(poolA), 1u);
}

TEST_F(FishPoolTest, AReleaseIntoAFullQueueDestroysTheFish) {
    const int max = RuntimePool<Fish>::DEFAULT_MAX;
    ASSERT_EQ(world.assets.fishPool.max, 50);
    std::vector<Fish*> fish;
    // Makes 51 fish, one more than the queue takes. All are spawned before the first release,
    // otherwise the same fish would be handed out again and the queue would never fill.
    for (int i = 0; i <= max; ++i) fish.push_back(&Spawn(kindA));
    for (Fish* f : fish) world.assets.fishPool.Release(*f);
    EXPECT_EQ(world.assets.fishPool.Waiting(poolA), static_cast<std::size_t>(max));
    // The surplus fish is already inactive and out of the live set, but the object can still be
    // reached until the frame below has run.
    Handle<Fish> last(fish.back());
    EXPECT_FALSE(last->GetGameObject().ActiveSelf());
    EXPECT_EQ(world.LiveFish(), 0u);
    world.Frame();
    EXPECT_FALSE(last);
    EXPECT_EQ(world.scene->ObjectCount(), static_cast<std::size_t>(max) * 2);  // each fish has its art child
}

TEST_F(FishPoolTest, AReleaseOfAKindNeverSpawnedThroughThePoolDestroysTheFish) {
    // Instantiate goes past the pool, so no queue has been opened for this name and the release
    // has nowhere to put the fish.
    GameObject* copy = world.scene->Instantiate(kindA.fishConfig.fishName);
    ASSERT_NE(copy, nullptr);
    Handle<Fish> fish(copy->GetComponent<Fish>());
    world.assets.fishPool.Release(*fish);
    EXPECT_FALSE(world.assets.fishPool.items.contains(poolA));
    EXPECT_FALSE(world.assets.fishSet.Contains(fish.Get()));
    world.Frame();
    EXPECT_FALSE(fish);
}

TEST_F(FishPoolTest, AFishDestroyedWhileWaitingIsSkipped) {
    Fish& fish = Spawn(kindA);
    world.assets.fishPool.Release(fish);
    world.scene->Destroy(fish.GetGameObject());
    // The frame carries out the destruction, leaving a dead entry in the queue that Spawn must
    // drop before it makes a new copy.
    world.Frame();
    Fish& fresh = Spawn(kindA);
    EXPECT_TRUE(fresh.GetGameObject().ActiveSelf());
    EXPECT_EQ(world.assets.fishPool.Waiting(poolA), 0u);
}

TEST_F(FishPoolTest, AReusedFishComesBackFresh) {
    Fish& fish = Spawn(kindA);
    // A disabled collider on a child shows that the reset reaches the whole hierarchy, not just
    // the fish's own collider.
    world.scene->CreateObject("Fin", &fish.GetGameObject(), [](GameObject& fin) {
        fin.AddComponent<CircleCollider2D>().SetEnabled(false);
    });
    fish.lives = 1;
    fish.isCaught = true;
    fish.isJump = true;
    fish.jumpRotation = 250;
    fish.hasSwimDirection = true;
    fish.GetTransform().SetRotation(75);
    fish.GetComponent<Collider2D>()->SetEnabled(false);
    TweenManager& tweens = world.scene->Tweens();
    fish.activeDamageSequece1 = tweens.NewSequence();
    fish.activeDamageSequece1.Append(tweens.ScaleX(fish.GetGameObject(), 0.7f, 0.2f));
    fish.activeDamageSequece2 = tweens.NewSequence();
    fish.activeDamageSequece2.Append(tweens.ScaleY(fish.GetGameObject(), 1.5f, 0.2f));
    // Copies are kept because the reset empties the fish's own two fields, and the sequences
    // themselves must be seen to be killed.
    const Sequence pending1 = fish.activeDamageSequece1;
    const Sequence pending2 = fish.activeDamageSequece2;

    world.assets.fishPool.Release(fish);
    Fish& again = Spawn(kindA);
    ASSERT_EQ(&again, &fish);
    EXPECT_DOUBLE_EQ(again.lives, kindA.fishConfig.lives);
    EXPECT_FALSE(again.isCaught);
    EXPECT_FALSE(again.isJump);
    EXPECT_FLOAT_EQ(again.jumpRotation, 0);
    EXPECT_FALSE(again.hasSwimDirection);
    EXPECT_FLOAT_EQ(again.GetTransform().Rotation(), 0);
    for (Collider2D* c : again.GetGameObject().GetComponentsInChildren<Collider2D>(true)) EXPECT_TRUE(c->Enabled());
    EXPECT_FALSE(pending1.IsActive());
    EXPECT_FALSE(pending2.IsActive());
    EXPECT_FALSE(again.activeDamageSequece1.Node());
    // The killed squash never touches the scale again.
    again.GetTransform().SetLocalScale({1, 1, 1});
    // Longer than the 0.2 s tweens, so one still alive would have pulled the scale to 0.7 or 1.5.
    world.Run(0.5f);
    EXPECT_FLOAT_EQ(again.GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(again.GetTransform().LocalScale().y, 1);
}

TEST_F(FishPoolTest, TheLiveSetIgnoresRepeatedAddsAndUnknownRemoves) {
    Fish& fish = Spawn(kindA);
    Fish& other = Spawn(kindA);
    // Spawn has already added this fish, so a second add must not raise the count.
    world.assets.fishSet.Add(&fish);
    EXPECT_EQ(world.LiveFish(), 2u);
    world.assets.fishPool.Release(other);
    // The release has already removed this fish; removing it again must leave the other one in
    // place.
    world.assets.fishSet.Remove(&other);
    EXPECT_EQ(world.LiveFish(), 1u);
    EXPECT_EQ(world.assets.fishSet.items.front(), &fish);
}

TEST_F(FishPoolTest, ABossLeavingThePoolClearsTheStatesBossPointer) {
    Fish& boss = Spawn(world.config.bossFishes[0]);
    // State and boss point at each other. Both links must be cut on release, or the state would go
    // on pointing at a fish that waits in the queue.
    world.state.bossFish = &boss;
    boss.bossState = &world.state;
    world.assets.fishPool.Release(boss);
    EXPECT_EQ(world.state.bossFish, nullptr);
    EXPECT_EQ(boss.bossState, nullptr);
}

}  // namespace
}  // namespace ruvi::test
