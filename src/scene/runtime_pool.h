#pragma once

#include <cassert>
#include <deque>
#include <map>
#include <string>
#include <type_traits>

#include "platform/core/handle.h"
#include "platform/core/scene.h"
#include "scene/pooled_behaviour.h"

namespace ruvi {

// Inactive scene objects kept for reuse, one first-in-first-out queue per pool name. The queue
// holds handles: an object destroyed while waiting (the scene going away) is skipped, never
// handed out.
template <class T>
class RuntimePool {
    static_assert(std::is_base_of_v<IPooledBehaviour, T>, "pooled components implement IPooledBehaviour");

public:
    static constexpr int DEFAULT_MAX = 50;

    int max = DEFAULT_MAX;
    std::map<std::string, std::deque<Handle<T>>> items;

    // A waiting object of `poolName` reactivated, or a new copy of the engine template
    // `templateName` at the scene root; OnSpawn has run on it either way. nullptr (logged by the
    // scene) when the template is unknown or has no T on its root.
    T* Spawn(Scene& scene, const std::string& templateName, const std::string& poolName) {
        auto queue = items.find(poolName);
        if (queue == items.end()) {
            items.emplace(poolName, std::deque<Handle<T>>{});
        } else {
            while (!queue->second.empty()) {
                T* waiting = queue->second.front().Get();
                queue->second.pop_front();
                if (waiting == nullptr || waiting->GetGameObject().IsDestroyed()) continue;
                waiting->GetGameObject().SetActive(true);
                waiting->OnSpawn();
                return waiting;
            }
        }
        GameObject* copy = scene.Instantiate(templateName);
        if (copy == nullptr) return nullptr;
        T* made = copy->GetComponent<T>();
        if (made == nullptr) {
            scene.Destroy(*copy);
            return nullptr;
        }
        made->OnSpawn();
        return made;
    }

    // Queues the object (detached to the root, inactive) while its pool has room; otherwise it
    // is switched off at once and destroyed at the end of the frame.
    void Release(T& item, const std::string& poolName) {
        GameObject& object = item.GetGameObject();
        assert(object.ActiveSelf() && "an object goes back to its pool once per spawn");
        auto queue = items.find(poolName);
        if (queue != items.end() && static_cast<int>(queue->second.size()) < max) {
            object.SetParent(nullptr);
            object.SetActive(false);
            queue->second.push_back(&item);
            return;
        }
        // Switched off first, so it leaves the live set now rather than at the end of the frame.
        object.SetActive(false);
        object.GetScene().Destroy(object);
    }

    std::size_t Waiting(const std::string& poolName) const {
        auto queue = items.find(poolName);
        return queue == items.end() ? 0 : queue->second.size();
    }

protected:
    RuntimePool() = default;
    ~RuntimePool() = default;
};

}  // namespace ruvi
