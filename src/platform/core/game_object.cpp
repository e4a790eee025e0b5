/*
 * Keeps an object's place in the tree: its active state, parent, order among siblings, lookup by
 * path and components. Whether an object is active in the hierarchy is worked out by walking up
 * the parents, so SetActive and SetParent compare the answer before and after a change and have
 * the scene propagate only a real difference. Changes end with Scene::TreeChanged, once the new
 * state is in place.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/scene.h"

namespace ruvi {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// One ancestor that is switched off, still being built or dying is enough to make the object
// inactive.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_ || o->constructing_ || o->dying_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent both answers are false: the flag changes, but nothing is
    // propagated.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    const bool now = ActiveInHierarchy();
    if (was != now) scene_.PropagateActive(*this, now);
    // After the components heard of it: a cache they rebuilt meanwhile is stale.
    scene_.TreeChanged(*this);
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    for (const GameObject* o = other.parent_; o != nullptr; o = o->parent_) {
        if (o == this) return true;
    }
    return false;
}

bool GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return true;
    // IsAncestorOf starts at the parent and so doesn't count the object itself, hence the separate
    // test. A cycle would make the walks up the parents endless.
    if (parent == this || (parent && IsAncestorOf(*parent))) {
        spdlog::error("SetParent refused: \"{}\" cannot go under itself or its own descendant", name_);
        return false;
    }
    auto dyingChain = [](const GameObject* o) {
        for (; o != nullptr; o = o->parent_) {
            if (o->dying_) return true;
        }
        return false;
    };
    if (dyingChain(this) || dyingChain(parent)) {
        // The flush has already listed the tree; moving an object in or out of it would free a
        // live object or keep a freed one.
        spdlog::error("SetParent refused: \"{}\" or its new parent is being destroyed", name_);
        return false;
    }
    // Read before the move, as world values depend on the parent.
    const Vec3 worldPosition = transform_.Position();
    const float worldRotation = transform_.Rotation();
    const Vec3 worldScale = transform_.LossyScale();
    const bool was = ActiveInHierarchy();
    // Called under the old parent here and under the new one at the end, as both places change.
    scene_.TreeChanged(*this);
    scene_.Reparent(*this, parent);
    if (keepWorldPosition) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        const Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3{1, 1, 1};
        // Local scale is world scale over the parent's: 2 under a parent of 4 becomes 0.5. A
        // parent scale of 0 can't be divided by, so the world value is used as it is.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
    }
    const bool now = ActiveInHierarchy();
    if (was != now) scene_.PropagateActive(*this, now);
    scene_.TreeChanged(*this);
    return true;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = scene_.SiblingsOf(const_cast<GameObject&>(*this));
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = scene_.SiblingsOf(*this);
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The object is already out of the list, so the index counts the others: with four siblings in
    // all, 9 becomes 3, the last place, and a negative index the first.
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    scene_.TreeChanged(*this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(scene_.SiblingsOf(*this).size())); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes the first child with a matching name at each step and never goes back to try a later one
// of the same name. An empty path gives the object itself; inactive children are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* child : current->children_) {
            if (child->name_ == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The owner must be set before Attached, as an active object's component gets its Awake at
    // once and may ask for its object or scene.
    ref.owner_ = this;
    components_.push_back(std::move(component));
    matches_.clear();
    scene_.Attached(ref);
    scene_.TreeChanged(*this);
    return ref;
}

}  // namespace ruvi
