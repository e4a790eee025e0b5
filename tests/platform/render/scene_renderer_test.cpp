/*
 * Builds small scenes and checks the draw commands that come out of them, without looking at
 * pixels. A test places objects, changes or steps the scene, has the renderer refill one shared
 * draw list, and reads the order of the sprites or the place, size and count of the commands. The
 * renderer lives as long as the fixture, so a test that draws several times also checks what it
 * carries from one frame to the next.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace ruvi {
namespace {

struct Drawing : ::testing::Test {
    Scene scene;
    Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
    DrawList list;
    SceneRenderer renderer;  // one for every frame, as the engine keeps it

    // At the camera's default height of 10 units this window gives 960 / 10 = 96 pixels a unit,
    // the 96 in the expected values below.
    Drawing() { scene.Screen().SetWindowSize(540, 960); }
    SpriteRenderer& Sprite(const char* art, Vec3 at, int order = 0, GameObject* parent = nullptr) {
        GameObject& o = scene.CreateObject(art, parent);
        o.GetTransform().SetPosition(at);
        auto& s = o.AddComponent<SpriteRenderer>();
        s.art = art;
        s.size = {1, 1};
        s.sortingOrder = order;
        return s;
    }
    // Gives the sprites' art names, first drawn first. The list stays filled afterwards, so some
    // tests call this only to read commands from it. Pointers taken from the list are good until
    // the next call clears it.
    std::vector<std::string> Order() {
        list.Clear();
        renderer.BuildWorld(scene, nullptr, list);
        std::vector<std::string> out;
        for (const auto* s : list.All<DrawSprite>()) out.push_back(s->art);
        return out;
    }
};

TEST_F(Drawing, CameraMapsTheViewportAndBack) {
    camera.orthographicSize = 8;
    EXPECT_NEAR(camera.Aspect(), 0.5625f, 1e-6f);
    EXPECT_EQ(camera.WorldToScreenPoint({0, 0, 0}), (Vec2{270, 480}));
    // Size 8 is half the height, so the top is at y = 8 and the right edge at 8 * 0.5625 = 4.5.
    // Screen y grows downwards, so row 0 is the top.
    const Vec3 w = camera.ScreenToWorldPoint({540, 0});
    EXPECT_NEAR(w.x, 4.5f, 1e-5f);
    EXPECT_NEAR(w.y, 8.0f, 1e-5f);
    scene.Screen().SetWindowSize(1080, 960);  // wider window: bars left and right
    // The viewport keeps its shape: 960 * 0.5625 = 540 pixels wide, which leaves (1080 - 540) / 2
    // = 270 on each side.
    EXPECT_EQ(scene.Screen().Viewport().x, 270.0f);
    EXPECT_NEAR(camera.Aspect(), 0.5625f, 1e-6f);
}

TEST_F(Drawing, OrderBySortingOrderThenDepthThenSceneOrder) {
    Sprite("near", {0, 0, -4});
    Sprite("far", {0, 0, -3});
    Sprite("front", {0, 0, 5}, 2);
    Sprite("back", {0, 0, -9}, -1);
    Sprite("tie", {0, 0, -4});
    // Depth counts only among the three with sorting order 0: z -3 is farther than -4, and "near"
    // and "tie" share -4, where the one created first is drawn first.
    EXPECT_EQ(Order(), (std::vector<std::string>{"back", "far", "near", "tie", "front"}));
}

TEST_F(Drawing, SortingGroupKeepsItsChildrenTogether) {
    GameObject& fish = scene.CreateObject("fish");
    fish.AddComponent<SortingGroup>().sortingOrder = 1;
    Sprite("fish body", {0, 0, 0}, 0, &fish);
    Sprite("fish eye", {0, 0, 0}, 5, &fish);
    Sprite("basket", {0, 0, 0}, 0);
    Sprite("boat", {0, 0, 0}, 3);
    // The eye's 5 counts only inside the group, which stands at 1 as a whole. Compared directly
    // with the boat's 3, the eye would be drawn over it.
    EXPECT_EQ(Order(), (std::vector<std::string>{"basket", "fish body", "fish eye", "boat"}));
    fish.GetComponent<SortingGroup>()->sortingOrder = -1;
    EXPECT_EQ(Order().front(), "fish body");
}

// Each frame starts from the last one's order: whatever changed since must still come out sorted.
TEST_F(Drawing, TheOrderFollowsChangesBetweenFrames) {
    SpriteRenderer& a = Sprite("a", {0, 0, 0});
    SpriteRenderer& b = Sprite("b", {0, 0, 0});
    Sprite("c", {0, 0, 0});
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "c"}));
    a.sortingOrder = 1;
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "c", "a"}));
    b.GetTransform().SetPosition({0, 0, 1});  // farther: drawn first
    Sprite("d", {0, 0, 0}, -1);
    Sprite("e", {0, 0, 0}, 2);
    EXPECT_EQ(Order(), (std::vector<std::string>{"d", "b", "c", "a", "e"}));
    scene.Destroy(b.GetGameObject());
    scene.Step(0);
    a.SetEnabled(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"d", "c", "e"}));
    a.SetEnabled(true);
    EXPECT_EQ(Order(), (std::vector<std::string>{"d", "c", "a", "e"}));

    // Everything turned round at once: more than the last order can take in small steps.
    std::vector<SpriteRenderer*> many;
    for (int i = 0; i < 200; ++i) many.push_back(&Sprite("n", {0, 0, 0}, 10));
    // This frame settles the 200 equal sprites in creation order, so the next one starts from the
    // exact reverse of what it needs.
    Order();
    for (int i = 0; i < 200; ++i) {
        many[static_cast<std::size_t>(i)]->art = std::to_string(i);
        // Runs from 210 for i = 0 down to 11 for i = 199, still above the four older sprites,
        // which keep the first places.
        many[static_cast<std::size_t>(i)]->sortingOrder = 10 + 200 - i;
    }
    const std::vector<std::string> drawn = Order();
    ASSERT_EQ(drawn.size(), 204u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(drawn[static_cast<std::size_t>(4 + i)], std::to_string(199 - i));
}

TEST_F(Drawing, ASpriteThatStoodStillMovesWithTheCamera) {
    SpriteRenderer& s = Sprite("rock", {1, 0, 0});
    Order();
    EXPECT_NEAR(list.All<DrawSprite>().at(0)->centre.x, 270 + 96, 1e-3f);
    camera.GetTransform().SetPosition({1, 0, 0});
    Order();
    EXPECT_NEAR(list.All<DrawSprite>().at(0)->centre.x, 270, 1e-3f);
    // Twenty units now share 960 pixels: 48 a unit, so a sprite 2 units wide takes 96. Doubling
    // the window's height below brings it to 192.
    camera.orthographicSize = 10;
    s.size = {2, 2};
    Order();
    EXPECT_NEAR(list.All<DrawSprite>().at(0)->size.x, 96 * 2 / 2, 1e-3f);
    scene.Screen().SetWindowSize(1080, 1920);
    Order();
    EXPECT_NEAR(list.All<DrawSprite>().at(0)->size.x, 192, 1e-3f);
}

TEST_F(Drawing, SpritesFollowMirroringRotationAndHiddenObjectsDrawNothing) {
    SpriteRenderer& s = Sprite("fish", {1, 0, 0});
    s.GetTransform().SetLocalScale({-2, 1, 1});
    s.GetTransform().SetLocalRotation(30);
    Order();
    const DrawSprite* d = list.All<DrawSprite>().at(0);
    EXPECT_NEAR(d->centre.x, 270 + 96, 1e-3f);  // 960 px / 10 units
    // The scale of -2 is split up: its amount doubles the width to 2 * 96 = 192 and its sign
    // becomes flipX, so the size stays positive.
    EXPECT_NEAR(d->size.x, 192, 1e-3f);
    EXPECT_TRUE(d->flipX);
    EXPECT_NEAR(d->degrees, 30, 1e-3f);
    s.GetGameObject().SetActive(false);
    EXPECT_TRUE(Order().empty());
}

TEST_F(Drawing, ShapesBarsParticlesAndTrails) {
    GameObject& bar = scene.CreateObject("bar");
    auto& shape = bar.AddComponent<ShapeRenderer>();
    shape.shape = ShapeRenderer::Shape::Bar;
    shape.size = {2, 0.5f};
    shape.fill = 0.25f;
    Order();
    auto rects = list.All<DrawRoundedRect>();
    ASSERT_EQ(rects.size(), 2u);
    // The whole track comes first and the filled part second: 192 pixels and a quarter of that,
    // 48.
    EXPECT_NEAR(rects[1]->rect.width, rects[0]->rect.width / 4, 1e-3f);

    GameObject& bubbles = scene.CreateObject("bubbles");
    auto& emitter = bubbles.AddComponent<ParticleEmitter>();
    emitter.lifeMin = emitter.lifeMax = 0.5f;
    emitter.Emit(3);
    scene.Step(0.1f);
    Order();
    EXPECT_EQ(list.All<DrawCircle>().size(), 3u);
    for (int i = 0; i < 5; ++i) scene.Step(0.1f);
    EXPECT_EQ(emitter.AliveCount(), 0u);

    GameObject& mover = scene.CreateObject("mover");
    auto& trail = mover.AddComponent<TrailRenderer>();
    for (int i = 0; i < 5; ++i) {
        mover.GetTransform().SetPosition({static_cast<float>(i) * 0.2f, 0, 0});
        scene.Step(0.05f);
    }
    Order();
    EXPECT_EQ(list.All<DrawTriangles>().size(), 1u);
    Handle<GameObject> handle(&mover);
    trail.autodestruct = true;
    for (int i = 0; i < 10; ++i) scene.Step(0.05f);
    EXPECT_FALSE(handle) << "a detached trail fades and destroys itself";
}

TEST_F(Drawing, AnimatorTriggersAndBoolsDriveClipsAndRestoreTheRestPose) {
    GameObject& fisher = scene.CreateObject("fisher");
    GameObject& hook = scene.CreateObject("Hook", &fisher);
    hook.GetTransform().SetLocalPosition({0, 1, 0});
    auto& anim = fisher.AddComponent<Animator>();
    anim.AddState(AnimationClip::Idle("idle"));
    anim.AddState(AnimationClip::Pull("pull", 2.0f, 1.0f, "Hook"));
    anim.AddState(AnimationClip::Squash("squash", 0.3f, 0.4f));
    anim.AddTriggerTransition("catch", "pull");
    anim.AddBoolTransition("happy", true, "squash");
    anim.SetTrigger("catch");
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(anim.CurrentState(), "pull");
    // Two steps of 0.1 are a fifth of the one-second clip, where the hook stands its full 2 units
    // above its rest height of 1.
    EXPECT_NEAR(hook.GetTransform().LocalPosition().y, 3.0f, 1e-4f) << "top of the haul at a fifth";
    // The clip ends during these steps, 1.1 seconds in all. No transition leads back to idle: the
    // animator goes there by itself when the clip is over.
    for (int i = 0; i < 9; ++i) scene.Step(0.1f);
    EXPECT_EQ(anim.CurrentState(), "idle");
    EXPECT_NEAR(hook.GetTransform().LocalPosition().y, 1.0f, 1e-4f);

    anim.SetBool("happy", true);
    scene.Step(0.1f);
    EXPECT_EQ(anim.CurrentState(), "squash");
    EXPECT_GT(fisher.GetTransform().LocalScale().x, 1.0f);
    anim.SetBool("happy", false);
    scene.Step(0.1f);
    EXPECT_EQ(anim.CurrentState(), "idle");
    EXPECT_EQ(fisher.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace ruvi
