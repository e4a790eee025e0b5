/*
 * Runs the fisherman's pull, from the clock's signal to the landing of a chest. A pull plays sound
 * and animation and may yield a chest, which is copied from its template and constrained to the
 * hook. After FisherClock::ON_HOOK_TIME a delayed call hands the chest's config to the player
 * state and destroys the copy.
 */
#include "scene/fisher.h"

#include <cassert>

#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "platform/services/random_source.h"
#include "scene/chest.h"
#include "scene/chest_template_factory.h"
#include "scene/parent_constraint.h"
#include "scene/scene_sound.h"
#include "state/player_state.h"

namespace ruvi {

void Fisher::Awake() { assert(playerState && random && "the scene builder wires the fisherman"); }

void Fisher::Update(float dt) {
    if (clock.Run(*playerState, dt)) Pull();
}

void Fisher::Pull() {
    PlaySceneSound(GetScene(), "pull", 1, 1);
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("catch");
    // Null means the hook comes up empty; the sound has played either way.
    if (const ChestTemplate* chest = clock.Pull(*playerState, *random)) HangOnHook(*chest);
}

void Fisher::HangOnHook(const ChestTemplate& chest) {
    Scene& scene = GetScene();
    GameObject* copy = scene.Instantiate(ChestTemplateName(chest.chestConfig));
    if (copy == nullptr) return;
    if (auto* constraint = copy->GetComponent<ParentConstraint>()) {
        constraint->source = hook;
        constraint->weight = 1;
        constraint->rotationOffset = 90;
        constraint->constraintActive = true;
    }
    // Placed at once, since the constraint moves the copy only in its own Update.
    if (GameObject* h = hook.Get()) copy->GetTransform().SetPosition(h->GetTransform().Position());
    // A handle rather than the raw pointer, so the delayed call can tell whether the copy still
    // exists.
    Handle<GameObject> hanging(copy);
    PlayerState* state = playerState;
    IRandomSource* draws = random;
    // Tied to the chest copy: if the scene ends within the delay, the chest is lost with it.
    scene.Tweens().DelayedCall(FisherClock::ON_HOOK_TIME, [hanging, state, draws] {
        GameObject* caught = hanging.Get();
        if (caught == nullptr) return;
        const Chest* kind = caught->GetComponent<Chest>();
        if (kind != nullptr && kind->chestConfig != nullptr) state->LandCaughtChest(*kind->chestConfig, *draws);
        caught->GetScene().Destroy(*caught);
    }).SetLink(copy->LifeToken());
}

}  // namespace ruvi
