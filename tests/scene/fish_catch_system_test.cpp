#include <gtest/gtest.h>

#include "platform/physics2d/collider2d.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scene/busket.h"
#include "scene/fish.h"
#include "scene/fish_catch_system.h"
#include "scene/scene_world.h"

namespace ruvi::test {
namespace {

class FishCatchTest : public ::testing::Test {
protected:
    SceneWorld world;
    double damage = 0;

    void SetUp() override {
        world.StopSpawners();
        world.state.critChance = 0;  // the scripted crit roll is 0, which any positive chance beats
        damage = world.state.GetDamage();
        ASSERT_GT(damage, 0);
    }

    // A still fish that survives `hits` hits and is caught by the next.
    Fish& StillFish(Vec3 at, int hits, int kind = 1) {
        Fish& fish = world.PlaceFish(kind, at);
        fish.lives = damage * (hits + 0.5);
        return fish;
    }

    // Bubbles alive; long-lived here so that the count is every bubble emitted.
    std::size_t Bubbles() const { return world.built.catcher->bubbles->AliveCount(); }
    void KeepBubbles() {
        world.Frame();  // the catcher finds its emitter when it starts
        world.built.catcher->bubbles->lifeMin = world.built.catcher->bubbles->lifeMax = 10;
    }
};

TEST_F(FishCatchTest, ATapWithoutMovingHitsOnceAndSquashes) {
    Fish& fish = StillFish({0, -2, -3}, 5);
    const double before = fish.lives;
    world.Press({0, -2, 0});
    world.Frame();
    EXPECT_DOUBLE_EQ(fish.lives, before - damage);
    EXPECT_EQ(world.SoundsNamed("fish_tap"), 1);
    EXPECT_FLOAT_EQ(world.LastVolume("fish_tap"), 1);
    EXPECT_TRUE(fish.activeDamageSequece1.IsActive());
    EXPECT_TRUE(fish.activeDamageSequece2.IsActive());
    world.Run(1);
    EXPECT_DOUBLE_EQ(fish.lives, before - damage);
    EXPECT_EQ(world.SoundsNamed("fish_tap"), 1);
    EXPECT_FLOAT_EQ(fish.GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(fish.GetTransform().LocalScale().y, 1);

    // Lifting and touching again is a new contact.
    world.Release();
    world.Frame();
    world.Press({0, -2, 0});
    world.Frame();
    EXPECT_DOUBLE_EQ(fish.lives, before - 2 * damage);
}

TEST_F(FishCatchTest, AMirroredFishSquashesAndKeepsItsFacing) {
    Fish& fish = StillFish({0, -2, -3}, 5);
    fish.GetTransform().SetLocalScale({-1, 1, 1});
    world.Press({0, -2, 0});
    world.Frame();
    world.Run(0.2f);
    EXPECT_NEAR(fish.GetTransform().LocalScale().x, -0.7f, 0.02f);
    EXPECT_NEAR(fish.GetTransform().LocalScale().y, 1.5f, 0.02f);
    world.Run(0.3f);
    EXPECT_FLOAT_EQ(fish.GetTransform().LocalScale().x, -1);
    EXPECT_FLOAT_EQ(fish.GetTransform().LocalScale().y, 1);
}

TEST_F(FishCatchTest, ACatchPaysOnceStopsTheFishAndFliesItIntoTheBasketAndBackToThePool) {
    Fish& fish = StillFish({0, -2, -3}, 0);
    fish.swimDirection = {1, 0, 0};
    const double money = world.state.mainResource;
    world.Press({0, -2, 0});
    world.Frame();
    EXPECT_TRUE(fish.isCaught);
    EXPECT_DOUBLE_EQ(fish.lives, 0);
    const double paid = world.state.mainResource - money;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(world.SoundsNamed("fish_catch_start"), 1);
    EXPECT_EQ(world.SoundsNamed("fish_tap"), 0);
    EXPECT_FALSE(fish.GetComponent<Collider2D>()->Enabled());
    EXPECT_FLOAT_EQ(fish.GetTransform().Position().z, -4);
    EXPECT_EQ(world.built.catcher->fishBlow->AliveCount(), 1u);

    // Swiping over it again neither hits nor pays.
    world.MoveTo({0.5f, -2, 0});
    world.Frame();
    world.MoveTo({0, -2, 0});
    world.Frame();
    EXPECT_DOUBLE_EQ(world.state.mainResource - money, paid);

    // The flight began in the first frame after the catch; the frames above count towards it.
    const Vec3 basket = Busket::instance->GetTransform().Position();
    world.Run(1.35f - 2 * SceneWorld::FRAME + 0.02f);
    EXPECT_EQ(world.SoundsNamed("fish_catch_finish"), 1);
    EXPECT_FLOAT_EQ(world.LastVolume("fish_catch_finish"), 0.3f);
    world.Run(0.06f);
    EXPECT_NEAR(fish.GetTransform().Position().x, basket.x, 1e-3f);
    EXPECT_NEAR(fish.GetTransform().Position().y, basket.y, 1e-3f);
    EXPECT_TRUE(world.assets.fishSet.Contains(&fish));
    world.Run(0.1f);
    EXPECT_FALSE(world.assets.fishSet.Contains(&fish));
    EXPECT_EQ(world.assets.fishPool.Waiting(fish.fishConfig->fishName), 1u);
    EXPECT_DOUBLE_EQ(world.state.mainResource - money, paid);
    EXPECT_EQ(world.SoundsNamed("fish_catch_finish"), 1);
}

TEST_F(FishCatchTest, FishCaughtTogetherFlyEachWithTheirOwnSpinAndCatch) {
    Fish& right = StillFish({0, -2, -3}, 0, 1);
    Fish& mirrored = StillFish({0.1f, -2, -3}, 0, 2);
    mirrored.GetTransform().SetLocalScale({-1, 1, 1});
    world.Press({0.05f, -2, 0});
    world.Frame();
    ASSERT_TRUE(right.isCaught);
    ASSERT_TRUE(mirrored.isCaught);
    world.Frame();
    EXPECT_GE(right.jumpRotation, 180 * 0.99f);
    EXPECT_LE(right.jumpRotation, 300);
    EXPECT_LE(mirrored.jumpRotation, -180 * 0.99f);
    EXPECT_GE(mirrored.jumpRotation, -300);
    world.Run(1.45f);
    EXPECT_EQ(world.SoundsNamed("fish_catch_finish"), 2);
}

TEST_F(FishCatchTest, AFastSwipeThroughAFishWithinOneFrameHitsIt) {
    Fish& fish = StillFish({0, -2, -3}, 5);
    const double before = fish.lives;
    world.Press({-3, -2, 0});
    world.Frame();
    EXPECT_DOUBLE_EQ(fish.lives, before);
    world.MoveTo({3, -2, 0});  // the fish is touched neither at the start nor at the end
    world.Frame();
    EXPECT_DOUBLE_EQ(fish.lives, before - damage);
    world.Run(0.2f);
    EXPECT_DOUBLE_EQ(fish.lives, before - damage);
    // And back again: a new contact.
    world.MoveTo({-3, -2, 0});
    world.Frame();
    EXPECT_DOUBLE_EQ(fish.lives, before - 2 * damage);
}

TEST_F(FishCatchTest, ASwipeThatEndsOnAFishHitsItOnceAndEveryFishOnThePathOnce) {
    Fish& passed = StillFish({0, -2, -3}, 5, 1);
    Fish& reached = StillFish({3, -2, -3}, 5, 2);
    const double passedBefore = passed.lives;
    const double reachedBefore = reached.lives;
    world.Press({-3, -2, 0});
    world.Frame();
    world.MoveTo({3, -2, 0});
    world.Frame();
    world.Run(0.2f);
    EXPECT_DOUBLE_EQ(passed.lives, passedBefore - damage);
    EXPECT_DOUBLE_EQ(reached.lives, reachedBefore - damage);
    EXPECT_EQ(world.SoundsNamed("fish_tap"), 2);
}

TEST_F(FishCatchTest, AOneUnitSwipeLeavesNineBurstsAlongItsPath) {
    KeepBubbles();
    world.Press({0, 0, 0});
    world.Frame();
    EXPECT_EQ(Bubbles(), 0u);
    // A hair over one unit: the pointer's trip through window pixels must not round it below.
    world.MoveTo({1.02f, 0, 0});
    world.Frame();
    // Nine bursts of two bubbles (the scripted draw of 2 or 3 gives 2); no timed burst yet.
    EXPECT_EQ(Bubbles(), 18u);
    EXPECT_NEAR(world.built.catcher->GetTransform().Position().x, 1.02f, 1e-3f);
}

TEST_F(FishCatchTest, HoldingTheFingerEmitsABurstEveryTwentiethOfASecond) {
    KeepBubbles();
    world.Press({0, 0, 0});
    world.Run(0.52f);  // 33 frames of 1/64 s: ten timed bursts
    EXPECT_EQ(Bubbles(), 20u);
    world.Release();
    world.Frame();
    // The lift fills the timer, so the first held frame of the next touch bursts at once.
    world.Press({0, 0, 0});
    world.Frame();
    EXPECT_EQ(Bubbles(), 22u);
}

TEST_F(FishCatchTest, ATapOnTheUiNeverMovesTheCatcherEmitsOrHits) {
    Fish& fish = StillFish({0, -2, -3}, 5);
    const double before = fish.lives;
    world.scene->CreateObject("Hud", nullptr, [](GameObject& canvas) {
        canvas.AddComponent<Canvas>();
        canvas.GetScene().CreateObject("Panel", &canvas, [](GameObject& panel) {
            panel.AddComponent<RectTransform>().Stretch();
            panel.AddComponent<Image>();
        });
    });
    const Vec3 catcherAt = world.built.catcher->GetTransform().Position();
    world.Press({0, -2, 0});
    world.Run(0.3f);
    EXPECT_DOUBLE_EQ(fish.lives, before);
    EXPECT_EQ(Bubbles(), 0u);
    EXPECT_EQ(world.built.catcher->GetTransform().Position(), catcherAt);
    EXPECT_EQ(world.SoundsNamed("fish_tap"), 0);
}

TEST_F(FishCatchTest, APressAfterALiftOverTheUiJumpsToTheFingerWithoutHittingFishOnTheWay) {
    Fish& between = StillFish({0, -2, -3}, 5);
    Fish& underFinger = StillFish({3, -2, -3}, 5);
    const double full = between.lives;
    GameObject* panel = nullptr;
    world.scene->CreateObject("Hud", nullptr, [&](GameObject& canvas) {
        canvas.AddComponent<Canvas>();
        panel = &canvas.GetScene().CreateObject("Panel", &canvas, [](GameObject& p) {
            p.AddComponent<RectTransform>().Stretch();
            p.AddComponent<Image>();
        });
    });
    panel->SetActive(false);
    world.Press({-3, -2, 0});
    world.Frame();
    Handle<TrailRenderer> oldTrail = world.built.catcher->trail;
    // The finger ends its touch over a panel that has just opened.
    panel->SetActive(true);
    world.Release();
    world.Frame();
    // Nor does a ribbon streak across: the old trail is let go where it was at the lift (a short
    // one has already faded).
    if (oldTrail) {
        EXPECT_EQ(oldTrail->GetGameObject().Parent(), nullptr);
        EXPECT_TRUE(oldTrail->autodestruct);
    }
    panel->SetActive(false);
    world.Frame();
    world.Press({3, -2, 0});
    world.Frame();
    EXPECT_DOUBLE_EQ(between.lives, full) << "no fish is hit between the last lift and the press";
    EXPECT_DOUBLE_EQ(underFinger.lives, full - damage);
    // A new one follows the finger.
    ASSERT_TRUE(world.built.catcher->trail);
    EXPECT_NE(world.built.catcher->trail.Get(), oldTrail.Get());
}

TEST_F(FishCatchTest, AClickInTheWaterHitsTheFishUnderItOnceAndLeavesNoCircleBehind) {
    Fish& under = StillFish({0, -2, -3}, 5);
    Fish& later = StillFish({3, -2, -3}, 5);
    const double full = under.lives;
    world.Click({0, -2, 0});
    world.Frame();
    EXPECT_DOUBLE_EQ(under.lives, full - damage);
    world.Frame();
    EXPECT_FALSE(world.built.catcher->GetComponent<Collider2D>()->Enabled()) << "the click is over";
    // A fish that swims into the place later is not hit by a circle left on.
    later.GetTransform().SetPosition({0, -2, -3});
    world.Run(0.2f);
    EXPECT_DOUBLE_EQ(later.lives, full);
}

TEST_F(FishCatchTest, APressOnTheUiDraggedIntoTheWaterNeitherHitsNorBubbles) {
    Fish& fish = StillFish({2, -2, -3}, 5);
    const double before = fish.lives;
    KeepBubbles();
    GameObject* panel = nullptr;
    world.scene->CreateObject("Hud", nullptr, [&](GameObject& canvas) {
        canvas.AddComponent<Canvas>();
        panel = &canvas.GetScene().CreateObject("Panel", &canvas, [](GameObject& p) {
            p.AddComponent<RectTransform>().Stretch();
            p.AddComponent<Image>();
        });
    });
    world.Press({-2, -2, 0});
    world.Frame();
    // The panel goes (a popup closing) while the finger is still down, and the finger moves on.
    panel->SetActive(false);
    for (float x = -2; x <= 2; x += 0.25f) {
        world.MoveTo({x, -2, 0});
        world.Frame();
    }
    EXPECT_DOUBLE_EQ(fish.lives, before);
    EXPECT_EQ(Bubbles(), 0u);
}

TEST_F(FishCatchTest, TheTrailIsLetGoAtTheLiftAndANewOneFollowsTheNextPress) {
    world.Press({0, 0, 0});
    world.Frame();
    ASSERT_TRUE(world.built.catcher->trail);
    Handle<TrailRenderer> first = world.built.catcher->trail;
    world.MoveTo({1, 0, 0});
    world.Frame();
    world.Release();
    world.Frame();
    EXPECT_FALSE(world.built.catcher->trail);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetGameObject().Parent(), nullptr);
    world.Run(1);
    EXPECT_FALSE(first);  // faded and gone
    world.Press({-1, 0, 0});
    world.Frame();
    EXPECT_TRUE(world.built.catcher->trail);
}

}  // namespace
}  // namespace ruvi::test
