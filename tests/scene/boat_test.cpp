/*
 * Runs the game scene frame by frame and checks the life of the boat: the first frame puts in the
 * boat of the saved level, a boat upgrade swaps it at once, and the replaced one lingers inactive
 * for a second before it is destroyed. Handles are used for boats that may be destroyed, since
 * they turn false when their object goes. The last test checks that the static instance pointers
 * are cleared.
 */
#include <gtest/gtest.h>

#include "platform/render/animator.h"
#include "scene/boat.h"
#include "scene/boat_template_factory.h"
#include "scene/busket.h"
#include "scene/effect_spawner.h"
#include "scene/scene_world.h"

namespace ruvi::test {
namespace {

// Looks at root objects only, so a boat placed under another object would not be counted.
int ActiveBoats(const Scene& scene) {
    int n = 0;
    for (const GameObject* root : scene.Roots()) {
        if (root->GetComponent<Boat>() != nullptr && root->ActiveInHierarchy()) ++n;
    }
    return n;
}

TEST(BoatTest, TheFirstFrameReplacesTheScenesBoatWithTheSavedLevelsBoat) {
    SceneWorld world;
    // Must be set before the first frame, which is when the saved level is read.
    world.state.boatLevel = 2;
    Handle<Boat> sceneBoat(Boat::instance);
    ASSERT_TRUE(sceneBoat);
    EXPECT_EQ(sceneBoat->GetGameObject().Name(), BoatTemplateName(0));
    world.Frame();
    EXPECT_TRUE(Boat::isStarted);
    ASSERT_NE(Boat::instance, nullptr);
    EXPECT_NE(Boat::instance, sceneBoat.Get());
    EXPECT_EQ(Boat::instance->GetGameObject().Name(), BoatTemplateName(2));
    EXPECT_EQ(ActiveBoats(*world.scene), 1);
    world.Run(0.5f);
    EXPECT_EQ(Boat::instance->GetGameObject().Name(), BoatTemplateName(2));  // once per run
}

TEST(BoatTest, ANewBoatSwapsAtOnceAndTheOldOneGoesAfterASecond) {
    SceneWorld world;
    world.Frame();
    Handle<Boat> old(Boat::instance);
    // Enough to pay for the upgrade; the level check below confirms that the purchase went
    // through.
    world.state.RewardMainResource(1e6);
    world.state.PurchaseUpgrade(world.rules.Line(4));
    ASSERT_EQ(world.state.boatLevel, 1);
    EXPECT_FALSE(old->GetGameObject().ActiveSelf());
    ASSERT_NE(Boat::instance, old.Get());
    EXPECT_EQ(Boat::instance->GetGameObject().Name(), BoatTemplateName(1));
    EXPECT_EQ(ActiveBoats(*world.scene), 1);
    // It keeps listening for a second, then leaves the list and the scene.
    EXPECT_EQ(world.state.upgradeObservers.Count(old.Get()), 1u);
    world.Run(0.9f);
    EXPECT_TRUE(old);
    // 1.1 seconds since the swap, just past the second that the old boat is kept.
    world.Run(0.2f);
    EXPECT_FALSE(old);
    EXPECT_EQ(world.state.upgradeObservers.Size(), 1u);
    EXPECT_EQ(world.state.upgradeObservers.Count(Boat::instance), 1u);
}

TEST(BoatTest, TwoNewBoatsWithinTheSecondLeaveOneBoat) {
    SceneWorld world;
    world.Frame();
    world.state.RewardMainResource(1e9);
    world.state.PurchaseUpgrade(world.rules.Line(4));
    world.Run(0.5f);
    world.state.PurchaseUpgrade(world.rules.Line(4));  // the replaced boat still listens
    EXPECT_EQ(ActiveBoats(*world.scene), 1);
    EXPECT_EQ(Boat::instance->GetGameObject().Name(), BoatTemplateName(2));
    // Two seconds after the first swap and 1.5 after the second, so both replaced boats are gone
    // and one observer is left.
    world.Run(1.5f);
    EXPECT_EQ(ActiveBoats(*world.scene), 1);
    EXPECT_EQ(world.state.upgradeObservers.Size(), 1u);
}

TEST(BoatTest, OtherUpgradesLeaveTheBoat) {
    SceneWorld world;
    world.Frame();
    Boat* boat = Boat::instance;
    world.state.RewardMainResource(1e6);
    world.state.PurchaseUpgrade(world.rules.Line(1));
    EXPECT_EQ(Boat::instance, boat);
    EXPECT_TRUE(boat->GetGameObject().ActiveSelf());
}

TEST(BoatTest, TheCatchFlagStaysUpThroughTheNextStepAndDropsAfter) {
    SceneWorld world;
    world.Frame();
    Boat& boat = *Boat::instance;
    auto& animator = *boat.GetGameObject().GetComponent<Animator>();
    boat.Catch();
    EXPECT_TRUE(animator.GetBool("catch"));
    EXPECT_EQ(world.SoundsNamed("fish_catch_finish"), 1);
    world.Frame();
    EXPECT_TRUE(animator.GetBool("catch"));
    // The flag outlives one full frame after Catch and falls in the second, so the animator gets a
    // step in which to see it.
    world.Frame();
    EXPECT_FALSE(animator.GetBool("catch"));
    world.Run(0.3f);
    EXPECT_LE(boat.catchTimer, 0);
}

TEST(SceneStaticsTest, InstancesAreClearedWhenTheirObjectsGo) {
    SceneWorld world;
    world.Frame();
    ASSERT_NE(Busket::instance, nullptr);
    ASSERT_NE(EffectSpawner::instance, nullptr);
    world.scene->Destroy(Busket::instance->GetGameObject());
    // The instance is checked after a frame, which gives the scene time to carry out the
    // destruction.
    world.Frame();
    EXPECT_EQ(Busket::instance, nullptr);
    // The state lives outside the scene, so the boat has to take itself off the observer list as
    // the scene goes, or the list would keep a dangling pointer.
    world.scene.reset();
    EXPECT_EQ(Boat::instance, nullptr);
    EXPECT_EQ(EffectSpawner::instance, nullptr);
    EXPECT_EQ(world.state.upgradeObservers.Size(), 0u);
}

}  // namespace
}  // namespace ruvi::test
