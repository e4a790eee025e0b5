/*
 * Finds an active object by a path, handed to the scene's own lookup, or by a plain name, searched
 * depth first from the roots.
 */
#include "app/ui_object_lookup.h"

#include <functional>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

GameObject* FindUiObject(const Scene& scene, const std::string& name) {
    if (name.find('/') != std::string::npos) {
        GameObject* found = scene.Find(name);
        return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
    }
    // A std::function, so that the lambda can call itself. An inactive or destroyed object ends
    // the search of its whole subtree.
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& object) -> GameObject* {
        if (!object.ActiveInHierarchy() || object.IsDestroyed()) return nullptr;
        if (object.Name() == name && object.GetComponent<RectTransform>() != nullptr) return &object;
        for (GameObject* child : object.Children()) {
            if (GameObject* hit = walk(*child)) return hit;
        }
        return nullptr;
    };
    for (GameObject* root : scene.Roots()) {
        if (GameObject* hit = walk(*root)) return hit;
    }
    return nullptr;
}

}  // namespace ruvi
