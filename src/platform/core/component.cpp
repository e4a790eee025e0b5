/*
 * Passes a component's requests on to its owner and the scene. All of them need an owner, which
 * GameObject::Attach sets before the scene hears of the component.
 */
#include "platform/core/component.h"

#include <spdlog/spdlog.h>

#include "platform/core/scene.h"

namespace ruvi {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

Scene& Component::GetScene() const { return owner_->GetScene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GetScene().NotifyEnabled(*this, enabled);
    // After the notification, as in GameObject::SetActive, so caches rebuilt meanwhile count as
    // stale.
    GetScene().TreeChanged(*owner_);
}

RoutineId Component::StartRoutine(Routine routine) {
    // Deactivation stops routines, so an inactive object may not start one; the caller gets 0.
    if (!owner_->ActiveInHierarchy()) {
        spdlog::warn("routine not started: \"{}\" is inactive", owner_->Name());
        return 0;
    }
    Scene& scene = GetScene();
    // `this` is also what StopAllRoutines stops by.
    return scene.Routines().Start(std::move(routine), this, LifeToken(), scene.CurrentFrame());
}

void Component::StopRoutine(RoutineId id) { GetScene().Routines().Stop(id); }

void Component::StopAllRoutines() { GetScene().Routines().StopAll(this); }

}  // namespace ruvi
