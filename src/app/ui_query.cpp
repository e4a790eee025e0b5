/*
 * Answers questions about the UI by walking the scene afresh on each call. OnScreen is the base:
 * it orders the active root canvases, walks their trees and collects the objects that have a
 * RectTransform. Find and PrintTree both work from that list, so they agree on what is on screen
 * and in which order.
 */
#include "app/ui_query.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_geometry.h"

namespace ruvi::ui_query {

namespace {

std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // The bound includes the size itself, so a trailing slash yields an empty last part: "A/"
    // splits into "A" and "".
    while (from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        parts.push_back(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return parts;
}

// Compares from the end of the path upwards. For "PlayerEventItem/Quest" the object must be named
// Quest and its parent PlayerEventItem; whatever lies above is not looked at. Running out of
// parents before parts is a mismatch.
bool EndsPath(const GameObject& object, const std::vector<std::string>& parts) {
    const GameObject* at = &object;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (at == nullptr || at->Name() != *it) return false;
        at = at->Parent();
    }
    return true;
}

// Drawing order: canvases by sorting order, then their trees depth first.
std::vector<GameObject*> CanvasRoots(const Scene& scene) {
    std::vector<std::pair<int, GameObject*>> canvases;
    for (GameObject* root : scene.Roots()) {
        if (!root->ActiveInHierarchy() || root->IsDestroyed()) continue;
        // Only canvases on root objects are gathered; one further down is walked as part of its
        // root's tree.
        if (const auto* canvas = root->GetComponent<Canvas>(); canvas != nullptr && canvas->IsActiveAndEnabled()) {
            canvases.emplace_back(canvas->sortingOrder, root);
        }
    }
    // The stable sort keeps canvases with equal sorting order in the order of the scene's roots.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GameObject*> roots;
    for (const auto& [order, root] : canvases) roots.push_back(root);
    return roots;
}

void Walk(GameObject& object, const std::function<void(GameObject&)>& visit) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    // An object without a RectTransform is not visited itself, but its children still are.
    if (object.GetComponent<RectTransform>() != nullptr) visit(object);
    for (GameObject* child : object.Children()) Walk(*child, visit);
}

const Text* OwnText(const GameObject& object) {
    const Text* text = object.GetComponent<Text>();
    return text != nullptr && text->IsActiveAndEnabled() ? text : nullptr;
}

}  // namespace

std::vector<GameObject*> OnScreen(const Scene& scene) {
    std::vector<GameObject*> out;
    for (GameObject* root : CanvasRoots(scene)) Walk(*root, [&](GameObject& o) { out.push_back(&o); });
    return out;
}

GameObject* Find(const Scene& scene, const std::string& nameOrPath) {
    const std::vector<std::string> parts = Parts(nameOrPath);
    for (GameObject* object : OnScreen(scene)) {
        if (EndsPath(*object, parts)) return object;
    }
    return nullptr;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* at = object.Parent(); at != nullptr; at = at->Parent()) path = at->Name() + "/" + path;
    return path;
}

PixelRect RectOf(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return {};
    const ScreenGeometry& screen = object.GetScene().Screen();
    const PixelRect pixels = ScreenRectOf(*rect);
    const float scale = screen.CanvasScale();
    const PixelRect& view = screen.Viewport();
    // Takes off the viewport's corner, then divides by the canvas scale. With the view starting at
    // x 100 and a scale of 0.5, pixel x 370 becomes 540 and a width of 50 becomes 100.
    return {(pixels.x - view.x) / scale, (pixels.y - view.y) / scale, pixels.width / scale, pixels.height / scale};
}

std::string TextOf(const GameObject& object) {
    // An enabled text of its own decides the answer even when it is empty; the children are then
    // not searched.
    if (const Text* own = OwnText(object)) return own->GetText();
    for (GameObject* child : object.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        // Empty results are passed over, so the search goes on to the next child until some text
        // turns up.
        if (std::string below = TextOf(*child); !below.empty()) return below;
    }
    return "";
}

void PrintTree(const Scene& scene, std::ostream& out) {
    for (GameObject* object : OnScreen(scene)) {
        const PixelRect r = RectOf(*object);
        out << fmt::format("{}  {:.0f} {:.0f} {:.0f} {:.0f}", PathOf(*object), r.x, r.y, r.width, r.height);
        if (const Text* text = OwnText(*object); text != nullptr && !text->GetText().empty()) {
            out << fmt::format("  \"{}\"", text->GetText());
        }
        out << "\n";
    }
}

}  // namespace ruvi::ui_query
