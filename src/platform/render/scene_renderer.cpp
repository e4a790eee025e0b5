#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/canvas_space.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_group.h"

namespace ruvi {

namespace {

// (sorting order, -z so that farther comes first, scene order) per sorting level.
using Level = std::tuple<int, float, int>;

// A renderer and its sort key: the levels of the sorting groups around it, then its own, kept
// side by side in one list of levels so that collecting allocates nothing per renderer.
struct Item {
    std::uint32_t keyStart;
    std::uint32_t keyLength;
    Renderer* renderer;
};

struct Collector {
    std::vector<Level> prefix;
    std::vector<Level> keys;
    std::vector<Item> items;
    int sequence = 0;

    void Collect(GameObject& object) {
        if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
        if (object.GetComponent<CanvasSpace>()) return;
        std::optional<float> depth;  // worked out at most once per object, and only when needed
        auto farFirst = [&] {
            if (!depth) depth = -object.GetTransform().Position().z;
            return *depth;
        };
        const SortingGroup* group = object.GetComponent<SortingGroup>();
        if (group && group->IsActiveAndEnabled()) {
            prefix.emplace_back(group->sortingOrder, farFirst(), sequence++);
        } else {
            group = nullptr;
        }
        object.ForEachComponent<Renderer>([&](Renderer& r) {
            if (!r.IsActiveAndEnabled()) return;
            const auto start = static_cast<std::uint32_t>(keys.size());
            keys.insert(keys.end(), prefix.begin(), prefix.end());
            keys.emplace_back(r.sortingOrder, farFirst(), sequence++);
            items.push_back({start, static_cast<std::uint32_t>(keys.size()) - start, &r});
        });
        for (GameObject* child : object.Children()) Collect(*child);
        if (group) prefix.pop_back();
    }

    bool Before(const Item& a, const Item& b) const {
        const auto* ka = keys.data() + a.keyStart;
        const auto* kb = keys.data() + b.keyStart;
        return std::lexicographical_compare(ka, ka + a.keyLength, kb, kb + b.keyLength);
    }
};

}  // namespace

void SceneRenderer::BuildWorld(Scene& scene, IRenderTarget* target, DrawList& list) {
    const Camera* camera = Camera::Main(scene);
    if (!camera) return;
    Collector collector;
    for (GameObject* root : scene.Roots()) collector.Collect(*root);
    // Every key ends in a sequence number of its own, so no two are equal and the order is total.
    std::sort(collector.items.begin(), collector.items.end(),
              [&collector](const Item& a, const Item& b) { return collector.Before(a, b); });
    const WorldDrawContext context{*camera, list, target};
    for (const Item& item : collector.items) item.renderer->Draw(context);
}

}  // namespace ruvi
