/*
 * Creates, activates, steps and frees the scene's objects, and tells their components about each
 * change. New components enter startOrder_ through Attached; Step starts them, merges them into
 * updateOrder_ and updates them, both lists being kept sorted by serial_. Awake, OnEnable and
 * OnDisable are driven by flags on the component (awoken_, enabledNotified_), so the paths that
 * can deliver them do not repeat one another. Destruction has two phases: Destroy marks a tree and
 * queues it, and FlushDestroys later runs the callbacks, cleans the lists and frees the memory.
 */
#include "platform/core/scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <iterator>

namespace ruvi {

Scene::Scene() = default;

Scene::~Scene() {
    for (GameObject* root : std::vector(roots_)) Destroy(*root);
    FlushDestroys();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent, const std::function<void(GameObject&)>& build) {
    for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
        if (p->dying_) {
            // Its tree is being freed right now; the new object would be freed with it unlisted.
            spdlog::error("\"{}\" cannot be made under \"{}\", which is being destroyed; made at the root", name,
                          parent->Name());
            parent = nullptr;
            break;
        }
    }
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    // The reference stays good while `build` creates more objects: objects_ may reallocate, but it
    // holds pointers to separately allocated objects.
    GameObject& object = *objects_.back();
    object.constructing_ = true;
    object.parent_ = parent;
    SiblingsOf(object).push_back(&object);
    // A child made under a parent already marked inherits the mark, so Step skips it; it is freed
    // when DestroyTree walks the parent's children.
    if (parent && parent->destroyed_) object.destroyed_ = true;
    if (build) build(object);
    object.constructing_ = false;
    // Under an inactive parent nothing is called yet; Awake and OnEnable then wait for a later
    // PropagateActive.
    if (object.ActiveInHierarchy()) PropagateActive(object, true);
    TreeChanged(object);
    return object;
}

void Scene::RegisterTemplate(std::string name, TemplateFactory factory) {
    assert(factory);
    templates_[std::move(name)] = std::move(factory);
}

bool Scene::HasTemplate(const std::string& name) const {
    return templates_.contains(name);
}

GameObject* Scene::Instantiate(const std::string& templateName, GameObject* parent) {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) {
        spdlog::error("no template named \"{}\"", templateName);
        return nullptr;
    }
    // Copy the factory: building may register templates and move the map's nodes.
    TemplateFactory factory = it->second;
    return &CreateObject(templateName, parent, factory);
}

void Scene::Destroy(GameObject& object, float delay) {
    if (delay > 0) {
        Handle<GameObject> handle(&object);
        After(
            delay,
            [this, handle] {
                if (GameObject* o = handle.Get()) Destroy(*o);
            },
            &object);
        return;
    }
    if (object.destroyed_ && !flushing_) {
        // Already listed (itself or with an ancestor); one destroy per object.
        auto listed = std::any_of(pendingDestroy_.begin(), pendingDestroy_.end(),
                                  [&](const Handle<GameObject>& h) { return h.Get() == &object; });
        if (listed) return;
    }
    // Marks the whole tree now, so that Step passes over its components for the rest of the frame
    // although the memory stays until FlushDestroys.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
    pendingDestroy_.emplace_back(&object);
    TreeChanged(object);
}

void Scene::UnloadUnusedResources() {
    for (auto& unload : unloaders_) unload();
}

void Scene::AddResourceUnloader(std::function<void()> unload) {
    unloaders_.push_back(std::move(unload));
}

// Roots may share a name, so a failed search below one goes on to the next. For "Canvas/Hud/Money"
// the first part is "Canvas" and each matching root searches for "Hud/Money".
GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Step(float dt) {
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = paused_ ? 0.0f : dt;
    time_.time += time_.deltaTime;
    const float gameDt = time_.deltaTime;
    const std::int64_t frame = time_.frameCount;

    // enabledNotified_ stands for "active and enabled" here: it is set just before OnEnable and
    // cleared just before OnDisable.
    auto runnable = [](const Component* c) { return !c->dead_ && c->enabledNotified_ && !c->owner_->destroyed_; };
    // Components made from here on wait for the next frame.
    const std::size_t toStart = startOrder_.size();
    bool startedAny = false;
    // By index, because a Start that adds a component pushes onto startOrder_ and may reallocate
    // it.
    for (std::size_t i = 0; i < toStart; ++i) {
        Component* c = startOrder_[i];
        if (runnable(c) && !c->started_) {
            c->started_ = true;
            startedAny = true;
            c->Start();
        }
    }
    if (startedAny) MoveStarted(toStart);
    // Counted after the move, so a component started in this frame also gets its first Update in
    // it.
    const std::size_t count = updateOrder_.size();
    bool withoutUpdate = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateOrder_[i];
        if (runnable(c) && c->started_) {
            c->Update(gameDt);
            withoutUpdate = withoutUpdate || !c->updates_;
        }
    }
    // Erased only after the loop, which walks updateOrder_ by index and would otherwise skip
    // entries.
    if (withoutUpdate) std::erase_if(updateOrder_, [](const Component* c) { return !c->updates_; });

    routines_.Tick(gameDt, frame);
    delayedCalls_.Tick(gameDt, frame);
    tweens_.Tick(gameDt);
    for (auto& step : physicsSteps_) step();
    FlushDestroys();
    for (auto& hook : endOfFrameHooks_) hook();
}

DelayedCallId Scene::After(float seconds, std::function<void()> call, const Trackable* owner) {
    return delayedCalls_.After(seconds, std::move(call), owner ? owner->LifeToken() : std::weak_ptr<const void>{},
                               CurrentFrame());
}

DelayedCallId Scene::NextFrame(std::function<void()> call) {
    return delayedCalls_.NextFrame(std::move(call), CurrentFrame());
}

RoutineId Scene::StartRoutine(Routine routine) {
    return routines_.Start(std::move(routine), nullptr, {}, CurrentFrame());
}

void Scene::Resume() {
    paused_ = false;
    // Iterates over a copy, so a callback may add another one, which first runs at the next
    // Resume. The callbacks run even when the scene was not paused.
    for (auto& callback : std::vector(resumeCallbacks_)) callback();
}

void Scene::AddResumeCallback(std::function<void()> callback) {
    resumeCallbacks_.push_back(std::move(callback));
}

void Scene::AddPhysicsStep(std::function<void()> step) {
    physicsSteps_.push_back(std::move(step));
}

void Scene::AddEndOfFrameHook(std::function<void()> hook) {
    endOfFrameHooks_.push_back(std::move(hook));
}

// With serials 3, 5, 8 waiting, 5 not started, and 1, 4 updating: 3 and 8 are taken out, 5 stays,
// the append gives 1, 4, 3, 8 and the merge 1, 3, 4, 8. The merge needs both parts sorted already,
// which holds because serials grow with each attach and copy_if keeps order.
void Scene::MoveStarted(std::size_t among) {
    const auto firstAfter = startOrder_.begin() + static_cast<std::ptrdiff_t>(among);
    std::vector<Component*> started;
    std::copy_if(startOrder_.begin(), firstAfter, std::back_inserter(started),
                 [](const Component* c) { return c->started_; });
    startOrder_.erase(std::remove_if(startOrder_.begin(), firstAfter, [](const Component* c) { return c->started_; }),
                      firstAfter);
    const auto bySerial = [](const Component* a, const Component* b) { return a->serial_ < b->serial_; };
    // Mostly newer than everything updating: then this is an append.
    const std::size_t before = updateOrder_.size();
    updateOrder_.insert(updateOrder_.end(), started.begin(), started.end());
    std::inplace_merge(updateOrder_.begin(), updateOrder_.begin() + static_cast<std::ptrdiff_t>(before),
                       updateOrder_.end(), bySerial);
}

void Scene::Attached(Component& component) {
    component.serial_ = attachedCount_++;
    startOrder_.push_back(&component);
    GameObject& owner = *component.owner_;
    if (!owner.ActiveInHierarchy()) return;
    component.awoken_ = true;
    component.Awake();
    // Checked again because Awake may have disabled the component, switched its object off, or
    // already caused OnEnable.
    if (component.enabled_ && !component.enabledNotified_ && owner.ActiveInHierarchy()) {
        component.enabledNotified_ = true;
        component.OnEnable();
    }
}

void Scene::PropagateActive(GameObject& object, bool active) {
    object.activeNotified_ = active;
    // By index with the size read afresh, since a callback may add components. Attached has
    // already woken and enabled those, and the flags keep them from being told twice.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // A callback that flips the object back has done the rest of the work itself.
        if (object.ActiveInHierarchy() != active) return;
        Component& c = *object.components_[i];
        if (active) {
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            if (c.enabled_ && !c.enabledNotified_ && object.ActiveInHierarchy()) {
                c.enabledNotified_ = true;
                c.OnEnable();
            }
        } else if (c.enabledNotified_) {
            c.enabledNotified_ = false;
            // Switching an object off also ends its components' routines; NotifyEnabled does not
            // do this when one component is disabled.
            routines_.StopAll(&c);
            c.OnDisable();
        }
    }
    // Walks a copy because callbacks may add, move or reorder children; one that has moved to
    // another parent is skipped.
    for (GameObject* child : std::vector(object.children_)) {
        if (child->parent_ != &object || child->ActiveInHierarchy() != active) continue;
        if (active ? child->activeSelf_ : child->activeNotified_) PropagateActive(*child, active);
    }
}

void Scene::NotifyEnabled(Component& c, bool enabled) {
    if (enabled) {
        // Under an inactive object nothing is sent; PropagateActive calls OnEnable on activation
        // if enabled_ is still set.
        if (c.enabledNotified_ || !c.owner_->ActiveInHierarchy()) return;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        c.enabledNotified_ = true;
        c.OnEnable();
    } else if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.OnDisable();
    }
}

void Scene::FlushDestroys() {
    if (flushing_) return;
    flushing_ = true;
    bool freedAny = false;
    // OnDisable and OnDestroy may call Destroy, which refills pendingDestroy_; the loop goes on
    // until no batch is left.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& handle : batch) {
            // An object queued twice, or queued after its ancestor, is already dying by its turn
            // and is skipped.
            if (GameObject* o = handle.Get(); o && !o->dying_) {
                DestroyTree(*o);
                freedAny = true;
            }
        }
    }
    if (freedAny) {
        // The component lists are cleaned before objects_, because the test reads dead_ from
        // components that the last line frees.
        std::erase_if(startOrder_, [](const Component* c) { return c->dead_; });
        std::erase_if(updateOrder_, [](const Component* c) { return c->dead_; });
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->dying_; });
    }
    flushing_ = false;
}

void Scene::DestroyTree(GameObject& object) {
    // Set before PropagateActive, which stops at once unless ActiveInHierarchy already answers
    // false.
    object.dying_ = true;
    // OnDisable through the tree first, as a deactivation would.
    if (object.activeNotified_) PropagateActive(object, false);
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        tree.push_back(o);
        o->dying_ = true;
        o->destroyed_ = true;
        // Pushed in reverse so that the first child is popped first: OnDestroy runs parent before
        // children, and children in sibling order.
        stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
    }
    // The whole tree is marked dying before the first OnDestroy, so an object created under any
    // part of it goes to the root instead.
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            routines_.StopAll(&c);
            // A component that never had Awake gets no OnDestroy.
            if (c.awoken_ && !c.dead_) c.OnDestroy();
            c.dead_ = true;
        }
    }
    // Must come before parent_ is cleared: both TreeChanged and SiblingsOf find their target
    // through it.
    TreeChanged(object);
    auto& siblings = SiblingsOf(object);
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object));
    object.parent_ = nullptr;
}

// A change in "Canvas/Hud" raises only the tree count of Canvas; a change to Canvas itself raises
// rootsChanges_ as well.
void Scene::TreeChanged(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    ++root->treeChanges_;
    if (root == &object) ++rootsChanges_;
}

void Scene::Reparent(GameObject& object, GameObject* parent) {
    // The old list has to be looked up before parent_ changes. Active state, transform and change
    // counters are not touched here.
    auto& old = SiblingsOf(object);
    old.erase(std::find(old.begin(), old.end(), &object));
    object.parent_ = parent;
    SiblingsOf(object).push_back(&object);
}

std::vector<GameObject*>& Scene::SiblingsOf(GameObject& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

}  // namespace ruvi
