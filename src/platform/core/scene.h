#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/delayed_calls.h"
#include "platform/core/frame_time.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/input.h"
#include "platform/core/routine_runner.h"
#include "platform/core/screen_geometry.h"
#include "platform/core/tween_manager.h"

namespace ruvi {

// Builds the contents of a template copy; the root it gets is already named and parented and is
// activated (Awake/OnEnable of everything built) once the factory returns.
using TemplateFactory = std::function<void(GameObject& root)>;

// The scene: owns every GameObject, runs the frame step and holds the per-scene services.
//
// One Step(dt), in this order:
//   1. Start of every active component not started yet, then Update(dt) of every active
//      component, both in creation order (components made during the frame wait for the next);
//   2. timed routines, delayed calls (and delayed destroys), next-frame callbacks;
//   3. tweens;
//   4. physics steps (trigger contacts, see platform/physics2d);
//   5. end of frame: pending destroys (OnDisable, OnDestroy, then freed), end-of-frame hooks
//      (the app flushes the preference store here).
// Input comes before Step and drawing after it (platform/engine/engine.h runs the whole frame).
// Objects are created at once but destroyed only in step 5, so no walk over the scene ever sees
// an object vanish; a destroyed object is skipped by every later pass of its frame.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys every object (OnDisable, OnDestroy) before the services go.
    ~Scene();

    // A new object under `parent` (nullptr: the root) at local position zero. `build` runs with
    // the object held inactive, so fields can be set before Awake.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr,
                             const std::function<void(GameObject&)>& build = {});
    // Templates (prefabs): a factory per name; Instantiate is also "load a resource by name".
    void RegisterTemplate(std::string name, TemplateFactory factory);
    bool HasTemplate(const std::string& name) const;
    // A copy of the template, or nullptr (and an error in the log) for an unknown name.
    GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
    // Destroys the object and its children at the end of this frame, or `delay` game seconds later.
    void Destroy(GameObject& object, float delay = 0);
    // Asks every registered cache (textures, text) to drop what no live object uses.
    void UnloadUnusedResources();
    void AddResourceUnloader(std::function<void()> unload);

    const std::vector<GameObject*>& Roots() const { return roots_; }
    // Counts the changes a walk of the roots would see: a root made, destroyed, moved or
    // reordered, and a root's own switch and components. With GameObject::TreeChanges, a cache
    // built from one walk knows when it has to be built again.
    std::uint64_t RootsChanges() const { return rootsChanges_; }
    // An object by path from the roots ("Canvas/Hud/Money"); nullptr when missing.
    GameObject* Find(std::string_view path) const;
    std::size_t ObjectCount() const { return objects_.size(); }

    void Step(float dt);
    const FrameTime& Time() const { return time_; }
    TweenManager& Tweens() { return tweens_; }
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    ScreenGeometry& Screen() { return screen_; }
    const ScreenGeometry& Screen() const { return screen_; }

    // Delayed calls: `call` after `seconds` of game time; dropped if `owner` is freed first.
    DelayedCallId After(float seconds, std::function<void()> call, const Trackable* owner = nullptr);
    // `call` in the next frame's timer pass, paused or not.
    DelayedCallId NextFrame(std::function<void()> call);
    void CancelCall(DelayedCallId id) { delayedCalls_.Cancel(id); }
    // Routines not tied to a component (a component's own StartRoutine is the usual way).
    RoutineId StartRoutine(Routine routine);
    RoutineRunner& Routines() { return routines_; }

    // Pause: game time stops (dt 0 for Update, waits, delays and tweens); frames, WaitFrame and
    // next-frame callbacks go on. Resume runs the resume callbacks in the order they were added.
    void Pause() { paused_ = true; }
    void Resume();
    bool IsPaused() const { return paused_; }
    void AddResumeCallback(std::function<void()> callback);

    // Passes that other engine parts plug in: physics in step 4, hooks in step 5.
    void AddPhysicsStep(std::function<void()> step);
    void AddEndOfFrameHook(std::function<void()> hook);

    // Per-scene services by type (the contact world, the camera, the sound service, ...). The
    // scene does not own them.
    template <class T>
    void SetService(T* service) {
        for (auto& [type, held] : services_) {
            if (type == &SERVICE_KEY<std::remove_cv_t<T>>) {
                held = service;
                return;
            }
        }
        services_.emplace_back(&SERVICE_KEY<std::remove_cv_t<T>>, service);
    }
    template <class T>
    T* FindService() const {
        // A short list searched by address: services are looked up many times a frame.
        for (const auto& [type, held] : services_) {
            if (type == &SERVICE_KEY<std::remove_cv_t<T>>) return static_cast<T*>(held);
        }
        return nullptr;
    }
    template <class T>
    T& GetService() const {
        T* service = FindService<T>();
        assert(service && "service not set on the scene");
        return *service;
    }

private:
    friend class GameObject;
    friend class Component;
    template <class T>
    static constexpr char SERVICE_KEY = 0;  // its address names T

    void Attached(Component& component);
    // Moves the started components among the first `among` waiting ones to updateOrder_.
    void MoveStarted(std::size_t among);
    void PropagateActive(GameObject& object, bool active);
    void NotifyEnabled(Component& component, bool enabled);
    void FlushDestroys();
    void DestroyTree(GameObject& object);
    void Reparent(GameObject& object, GameObject* parent);
    // `object`'s place, switch, components or destruction changed: counts it for its root's
    // tree (and for the roots when it is one).
    void TreeChanged(GameObject& object);
    std::vector<GameObject*>& SiblingsOf(GameObject& object);
    std::int64_t CurrentFrame() const { return time_.frameCount; }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    // Components not started yet (many wait in inactive screens), in creation order; once
    // started they move to updateOrder_, which stays in creation order too.
    std::vector<Component*> startOrder_;
    std::vector<Component*> updateOrder_;
    std::uint64_t attachedCount_ = 0;
    std::uint64_t rootsChanges_ = 0;
    std::vector<Handle<GameObject>> pendingDestroy_;
    std::map<std::string, TemplateFactory> templates_;
    std::vector<std::function<void()>> unloaders_;
    std::vector<std::function<void()>> physicsSteps_;
    std::vector<std::function<void()>> endOfFrameHooks_;
    std::vector<std::function<void()>> resumeCallbacks_;
    std::vector<std::pair<const void*, void*>> services_;
    RoutineRunner routines_;
    DelayedCalls delayedCalls_;
    TweenManager tweens_;
    Input input_;
    ScreenGeometry screen_;
    FrameTime time_;
    bool paused_ = false;
    bool flushing_ = false;
};

}  // namespace ruvi
