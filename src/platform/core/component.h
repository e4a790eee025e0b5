#pragma once

#include <cstdint>

#include "platform/core/routine.h"
#include "platform/core/trackable.h"

namespace ruvi {

class Collider2D;
class GameObject;
class Scene;
class Transform;

// Kinds of component the draw pass looks for on every object every frame; an object keeps the
// kinds it holds (GameObject::Marks), so the pass knows without a search.
enum ComponentMark : std::uint8_t {
    MARK_CANVAS_SPACE = 1,
    MARK_RENDERER = 2,
    MARK_SORTING_GROUP = 4,
};

// Behaviour attached to a GameObject. The scene calls the hooks below; the order is pinned by
// tests/platform/core/lifecycle_test.cpp:
//   Awake      once, the first time the object is active in the hierarchy (at once for an object
//              that is active when the component is added; objects built through
//              Scene::CreateObject/Instantiate are activated after their build function ran, so
//              every field the build sets is there in Awake).
//   OnEnable   right after Awake, and each time the component becomes active and enabled again.
//   Start      once, at the beginning of the first frame step in which it is active and enabled,
//              before any Update of that frame; every Awake/OnEnable of the scene built before
//              that frame has run by then.
//   Update(dt) every frame while active and enabled, in order of creation; a component created
//              during a frame is first updated in the next one.
//   OnDisable  when the object or the component is switched off, and before OnDestroy.
//   OnDestroy  at the end of the frame in which Scene::Destroy was called (only for components
//              that had their Awake).
//   OnTriggerEnter2D  from the contact pass, once per new overlap of a collider on this object.
// Deactivating the object stops the component's routines; disabling only the component does not.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;
    // A kind the draw pass looks for (ComponentMark bits).
    explicit Component(std::uint8_t marks) : marks_(marks) {}

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return enabledNotified_; }

    // Another component on the same object.
    template <class T>
    T* GetComponent() const;

    // Runs the routine until its first wait, then once per frame step after Update. The routine
    // should be a member function of this component (it may use `this`); it ends with the
    // component's object (deactivated or destroyed) or when stopped.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // A class without its own Update is never called again after the first (see updates_); an
    // override must not call this one, or it stops being updated too.
    virtual void Update(float /*dt*/) { updates_ = false; }
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

private:
    friend class Scene;
    friend class GameObject;
    friend class ContactWorld;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;
    bool started_ = false;
    bool dead_ = false;
    // False once the base Update ran: most components (UI parts, renderers) have none, and the
    // scene's per-frame walk leaves them out.
    bool updates_ = true;
    std::uint8_t marks_ = 0;
    // Creation order within the scene (the order of Start and Update).
    std::uint64_t serial_ = 0;
};

}  // namespace ruvi

// GameObject completes the templates above; either header may be included first.
#include "platform/core/game_object.h"
