#include "platform/render/scene_renderer.h"

#include <algorithm>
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

struct Item {
    std::vector<Level> key;
    Renderer* renderer;
};

void Collect(GameObject& object, std::vector<Level>& prefix, int& sequence, std::vector<Item>& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    if (object.GetComponent<CanvasSpace>()) return;
    const SortingGroup* group = object.GetComponent<SortingGroup>();
    if (group && group->IsActiveAndEnabled()) {
        prefix.emplace_back(group->sortingOrder, -object.GetTransform().Position().z, sequence++);
    } else {
        group = nullptr;
    }
    object.ForEachComponent<Renderer>([&](Renderer& r) {
        if (!r.IsActiveAndEnabled()) return;
        Item item{prefix, &r};
        item.key.emplace_back(r.sortingOrder, -object.GetTransform().Position().z, sequence++);
        out.push_back(std::move(item));
    });
    for (GameObject* child : object.Children()) Collect(*child, prefix, sequence, out);
    if (group) prefix.pop_back();
}

}  // namespace

void SceneRenderer::BuildWorld(Scene& scene, IRenderTarget* target, DrawList& list) {
    const Camera* camera = Camera::Main(scene);
    if (!camera) return;
    std::vector<Item> items;
    std::vector<Level> prefix;
    int sequence = 0;
    for (GameObject* root : scene.Roots()) Collect(*root, prefix, sequence, items);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    const WorldDrawContext context{*camera, list, target};
    for (auto& item : items) item.renderer->Draw(context);
}

}  // namespace ruvi
