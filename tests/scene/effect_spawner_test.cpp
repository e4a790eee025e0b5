/*
 * Spawns money, pearl and crit effects in a whole scene world and runs time forward to see how
 * they move and when they disappear. The effects hang under one effect root, so counting its
 * children shows how many are alive. Handles are used where an object is expected to die, since a
 * handle turns false then and a plain pointer would dangle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/text.h"
#include "scene/effect_spawner.h"
#include "scene/money_effect.h"
#include "scene/scene_world.h"

namespace ruvi::test {
namespace {

class EffectSpawnerTest : public ::testing::Test {
protected:
    SceneWorld world;
    void SetUp() override {
        // Stopped before the first frame, so that what the tests count under the effect root comes
        // from their own calls.
        world.StopSpawners();
        world.Frame();
    }
    EffectSpawner& effects() { return *EffectSpawner::instance; }
    std::size_t Effects() const { return world.built.effectRoot->Children().size(); }
};

TEST_F(EffectSpawnerTest, MoneyShowsItsTextRisesAndGoesAfterOneAndAHalfSeconds) {
    Handle<GameObject> money(effects().SpawnMoney({100, 200, 0}, "+1.5K"));
    ASSERT_TRUE(money);
    auto* effect = money->GetComponent<MoneyEffect>();
    EXPECT_EQ(effect->label->GetText(), "+1.5K");
    EXPECT_EQ(effect->shadow->GetText(), "+1.5K");
    world.Run(0.3f);
    EXPECT_NEAR(money->GetTransform().LocalScale().x, 1, 0.02f);
    // This makes 1.2 s in all, with the text still alive and more than 500 above its start. The
    // last run brings it to 1.55 s, just past its life.
    world.Run(0.9f);
    EXPECT_GT(money->GetTransform().LocalPosition().y, 200 + 500);
    world.Run(0.35f);
    EXPECT_FALSE(money);
}

TEST_F(EffectSpawnerTest, MoneyFliesToItsCounterWhenThereIsOne) {
    // The counter hangs under the effect root as well, so its local position can be compared
    // directly with that of the flying text.
    effects().moneyTarget = &world.scene->CreateObject("MoneyCounter", world.built.effectRoot.Get());
    effects().moneyTarget->GetTransform().SetLocalPosition({-300, 850, 0});
    const Vec3 from{400, -600, 0};
    Handle<GameObject> money(effects().SpawnMoney(from, "$94.88"));
    ASSERT_TRUE(money);
    // Just short of the 1.5 s life, so the text still exists and is near its goal: within a fifth
    // of the starting distance of about 1610, or 322.
    world.Run(1.45f);
    ASSERT_TRUE(money);
    const Vec3 at = money->GetTransform().LocalPosition();
    const Vec3 counter{-300, 850, 0};
    const auto distance = [](Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    EXPECT_LT(distance(at, counter), distance(from, counter) / 5) << at.x << " " << at.y;
}

TEST_F(EffectSpawnerTest, PearlsBurstAndFlyToTheCounter) {
    effects().pearlsTarget = &world.scene->CreateObject("PearlCounter", world.built.effectRoot.Get());
    effects().pearlsTarget->GetTransform().SetLocalPosition({-400, 800, 0});
    effects().SpawnPearls({0, 0, 0}, 0);
    EXPECT_EQ(Effects(), 1u);  // the counter only
    effects().SpawnPearls({0, 0, 0}, 3);
    // The three pearls and the counter, which is a child of the same root.
    EXPECT_EQ(Effects(), 4u);
    world.Run(0.88f);
    for (GameObject* pearl : world.built.effectRoot->Children()) {
        if (pearl->Name() == "PearlCounter") continue;
        EXPECT_NEAR(pearl->GetTransform().LocalPosition().x, -400, 40);
        EXPECT_NEAR(pearl->GetTransform().LocalPosition().y, 800, 40);
    }
    // At 0.98 s the pearls are gone and the counter remains.
    world.Run(0.1f);
    EXPECT_EQ(Effects(), 1u);
}

TEST_F(EffectSpawnerTest, ACritMarkerShowsBesideTheFishForTwoSeconds) {
    auto place = [&](float upDraw, float leftDraw) {
        // The draws are queued in the order the spawner takes them: the vertical side first, then
        // the horizontal. A high first draw means up and a high second one means left.
        world.random.QueueFloat(upDraw);
        world.random.QueueFloat(leftDraw);
        GameObject* made = effects().SpawnCritDamage({0, -2, 0});
        EXPECT_NE(made, nullptr);
        return made;
    };
    Handle<GameObject> marker(place(0.9f, 0.1f));  // up and right
    ASSERT_TRUE(marker);
    const Vec3 upRight = marker->GetTransform().LocalPosition();
    const Vec3 downRight = place(0.1f, 0.1f)->GetTransform().LocalPosition();
    const Vec3 upLeft = place(0.9f, 0.9f)->GetTransform().LocalPosition();
    // Changing one draw must move the marker along one axis only, so each pair shares the other
    // coordinate.
    EXPECT_NEAR(upRight.x, downRight.x, 1e-3f);
    EXPECT_GT(upRight.y, downRight.y);
    EXPECT_NEAR(upRight.y, upLeft.y, 1e-3f);
    EXPECT_GT(upRight.x, upLeft.x);
    world.Run(2.05f);
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace ruvi::test
