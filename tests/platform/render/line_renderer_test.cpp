/*
 * Checks that a line component draws one flat quad from its own object to the object set as its
 * end. Each test moves the two objects, rebuilds the draw list through a renderer that lives as
 * long as the fixture, and compares the triangle corners with the objects' positions as the camera
 * maps them to the screen.
 */
#include "platform/render/line_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/scene_renderer.h"

namespace ruvi {
namespace {

struct LineDrawing : ::testing::Test {
    Scene scene;
    Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
    GameObject& tip = scene.CreateObject("tip");
    GameObject& hook = scene.CreateObject("hook");
    LineRenderer& line = tip.AddComponent<LineRenderer>();
    DrawList list;
    SceneRenderer renderer;  // one for every frame, as the engine keeps it

    LineDrawing() {
        scene.Screen().SetWindowSize(540, 960);
        line.end = &hook;
        line.width = 0.1f;
    }
    std::vector<const DrawTriangles*> Draw() {
        list.Clear();
        renderer.BuildWorld(scene, nullptr, list);
        return list.All<DrawTriangles>();
    }
    Vec2 Screen(Vec3 world) const { return camera.WorldToScreenPoint(world); }
};

// The distance of p from the segment a-b, in pixels.
float FromSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    // Clamping t to 0..1 measures a point past an end to that end itself. The two ends must
    // differ, or the division is by zero.
    const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    return Distance(p, a + ab * t);
}

TEST_F(LineDrawing, ABandOfItsWidthFromItsObjectToTheEndFollowingBoth) {
    // 0.1 units at 96 pixels a unit (960 pixels for 10 units) make 9.6 pixels, so 4.8 to each
    // side.
    const float halfWidthPx = line.width * camera.PixelsPerUnit() / 2;
    const struct {
        Vec3 tip;
        Vec3 hook;
    } cases[] = {{{1, 2, 0}, {1, -1, 0}}, {{-2, 0, 0}, {3, 0.5f, 0}}, {{0, 0, 0}, {0.01f, 3, 0}}};
    for (const auto& c : cases) {
        tip.GetTransform().SetPosition(c.tip);
        hook.GetTransform().SetPosition(c.hook);
        const auto drawn = Draw();
        ASSERT_EQ(drawn.size(), 1u);
        const auto& v = drawn[0]->vertices;
        ASSERT_EQ(v.size(), 6u) << "two triangles";
        const Vec2 a = Screen(c.tip);
        const Vec2 b = Screen(c.hook);
        int atTip = 0;
        for (const DrawVertex& vertex : v) {
            EXPECT_NEAR(FromSegment(vertex.position, a, b), halfWidthPx, 1e-3f);
            // The quad's diagonal joins a corner at one end to a corner at the other. Both
            // triangles use those two corners, so either end counts 2 + 1 = 3 vertices.
            atTip += Distance(vertex.position, a) < halfWidthPx + 1e-3f ? 1 : 0;
            EXPECT_EQ(vertex.color, line.color);
        }
        EXPECT_EQ(atTip, 3) << "one edge at each end";
    }
}

TEST_F(LineDrawing, NothingWithoutAnEndOrALength) {
    hook.GetTransform().SetPosition(tip.GetTransform().Position());
    EXPECT_TRUE(Draw().empty()) << "the ends meet";
    hook.GetTransform().SetPosition({0, -2, 0});
    EXPECT_EQ(Draw().size(), 1u);
    // Nothing resets line.end here, so the renderer has to notice by itself that the object is
    // gone.
    scene.Destroy(hook);
    scene.Step(0.1f);
    EXPECT_TRUE(Draw().empty()) << "the end is gone";
}

}  // namespace
}  // namespace ruvi
