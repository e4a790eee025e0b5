// One frame step of the engine's scene: 200 live objects, each with a component of its own,
// a sprite and a circle trigger collider, beside the same step of an empty scene. The step is
// Update, routines, tweens, the contact pass and the end of frame; drawing is left out (its cost
// is the backend's), but building the draw list is measured separately.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/contact_world.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace {

using namespace ruvi;

// Swims in a slow circle, so positions change every frame as fish do.
class Swimmer : public Component {
public:
    float phase = 0;

protected:
    void Update(float dt) override {
        phase += dt;
        Vec3 p = GetTransform().Position();
        p.x += std::cos(phase) * dt;
        p.y += std::sin(phase) * dt;
        GetTransform().SetPosition(p);
    }
};

struct World {
    ContactWorld contacts;
    Scene scene;

    explicit World(int objects) {
        contacts.Attach(scene);
        scene.CreateObject("Main Camera").AddComponent<Camera>();
        for (int i = 0; i < objects; ++i) {
            GameObject& o = scene.CreateObject("fish");
            // Spread over the band the fish swim in: 20 by 8 units.
            o.GetTransform().SetPosition({static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) * 0.8f - 6.5f,
                                          -3.0f - static_cast<float>(i % 7) * 0.1f});
            o.AddComponent<Swimmer>().phase = static_cast<float>(i);
            o.AddComponent<SpriteRenderer>().art = "fish_1";
            o.AddComponent<CircleCollider2D>().radius = 0.4f;
        }
        scene.Step(1.0f / 60);  // Start everything before measuring
    }
};

void FrameStep(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.scene.Step(1.0f / 60);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(FrameStep)->Arg(0)->Arg(200);

void BuildWorldDrawList(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    DrawList list;
    SceneRenderer renderer;
    for (auto _ : state) {
        list.Clear();
        renderer.BuildWorld(world.scene, nullptr, list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
}
BENCHMARK(BuildWorldDrawList)->Arg(0)->Arg(200)->Arg(600)->Arg(6000);

}  // namespace
