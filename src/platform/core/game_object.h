#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/trackable.h"
#include "platform/core/transform.h"

namespace ruvi {

class Scene;

// One node of the scene tree: a name, an active flag, a transform, its children in drawing order
// and its components. Created and freed only by its Scene (Scene::CreateObject / Instantiate /
// Destroy); keep a Handle<GameObject> to refer to one across frames.
class GameObject final : public Trackable {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return scene_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every ancestor active (and not being built or destroyed).
    bool ActiveInHierarchy() const;
    // ActiveInHierarchy for an object whose parent is known to be active (walks down a tree).
    bool ActiveUnderActiveParent() const { return activeSelf_ && !constructing_ && !dying_; }
    void SetActive(bool active);
    // Destroy was called; the object goes at the end of the frame.
    bool IsDestroyed() const { return destroyed_; }
    // On a root: counts the changes a walk of its tree would see (objects made, destroyed,
    // switched, moved, reordered; components added, enabled or disabled). Not moves of
    // transforms, not fields.
    std::uint64_t TreeChanges() const { return treeChanges_; }

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    // Moves under `parent` (nullptr: the scene root) as its last child. With keepWorldPosition
    // the world position stays and the local one is recomputed; otherwise the local values stay.
    // Refused (false, logged) when `parent` is this object or one of its descendants.
    bool SetParent(GameObject* parent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Last sibling = drawn over the others (the front); first sibling = behind them.
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by a slash-separated path of names ("Panel/Title"); nullptr when missing.
    GameObject* Find(std::string_view path) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Calls visit(T&) for each component of type T, in order, without making a list.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const;
    // On this object or its nearest ancestor that has one (active or not).
    template <class T>
    T* GetComponentInParent() const;
    // On this object or a descendant, depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    // What a search by one type found: the first match (already cast to that type), and whether
    // another one follows it.
    struct TypeMatch {
        const void* type;
        void* first;
        bool several;
    };
    template <class T>
    static constexpr char TYPE_KEY = 0;  // its address names T
    template <class T>
    TypeMatch MatchOf() const;
    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    bool IsAncestorOf(const GameObject& other) const;

    Scene& scene_;
    std::string name_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    // Its components have been told it is on (and not yet that it is off); a callback may switch
    // it off before its turn in a parent's switch-off, and it still has to hear.
    bool activeNotified_ = false;
    bool constructing_ = false;
    bool dying_ = false;
    bool destroyed_ = false;
    std::uint64_t treeChanges_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // Searches by type done once per type and kept until a component is added, so a lookup never
    // pays a failing cast per component. Components leave only with their object.
    mutable std::vector<TypeMatch> matches_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from ruvi::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
GameObject::TypeMatch GameObject::MatchOf() const {
    const void* type = &TYPE_KEY<T>;
    for (const TypeMatch& m : matches_) {
        if (m.type == type) return m;
    }
    TypeMatch found{type, nullptr, false};
    for (const auto& c : components_) {
        T* t = dynamic_cast<T*>(c.get());
        if (t == nullptr) continue;
        if (found.first != nullptr) {
            found.several = true;
            break;
        }
        found.first = const_cast<std::remove_const_t<T>*>(t);
    }
    return matches_.emplace_back(found);
}

template <class T>
T* GameObject::GetComponent() const {
    return static_cast<T*>(MatchOf<T>().first);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    const TypeMatch match = MatchOf<T>();
    std::vector<T*> out;
    if (!match.several) {
        if (match.first != nullptr) out.push_back(static_cast<T*>(match.first));
        return out;
    }
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T, class Visit>
void GameObject::ForEachComponent(Visit&& visit) const {
    const TypeMatch match = MatchOf<T>();
    if (!match.several) {
        if (match.first != nullptr) visit(*static_cast<T*>(match.first));
        return;
    }
    // By index over the components there are now: a visit may add one.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* t = dynamic_cast<T*>(components_[i].get())) visit(*t);
    }
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    if (firstOnly) {
        if (T* t = GetComponent<T>()) {
            out.push_back(t);
            return;
        }
    } else {
        for (T* t : GetComponents<T>()) out.push_back(t);
    }
    for (const GameObject* child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace ruvi
