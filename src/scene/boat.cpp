/*
 * Keeps the boat on screen in step with the saved boat level and plays its catch animation. A boat
 * never changes its own level: it switches itself off, schedules its destruction and instantiates
 * the template of the right level. For a while the old and new boats therefore exist together,
 * which the static instance and the observer registration have to allow for.
 */
#include "scene/boat.h"

#include <algorithm>
#include <cassert>

#include <spdlog/spdlog.h>

#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "platform/services/random_source.h"
#include "scene/boat_template_factory.h"
#include "scene/busket.h"
#include "scene/scene_sound.h"
#include "state/player_state.h"

namespace ruvi {

Boat* Boat::instance = nullptr;
bool Boat::isStarted = false;

void Boat::ResetStatics() {
    instance = nullptr;
    isStarted = false;
}

void Boat::Awake() {
    assert(playerState && "the boat template wires the state");
    instance = this;
}

void Boat::OnEnable() {
    // A boat switched on again within the unregister delay is still in the list, and the flag
    // keeps it from being added twice.
    if (!registered_) playerState->AddUpgradeObserver(this);
    registered_ = true;
}

void Boat::OnDisable() {
    // Linked to this boat: a boat freed before the delay has already left the list (OnDestroy).
    GetScene().Tweens().DelayedCall(UNREGISTER_DELAY, [this] {
        if (IsActiveAndEnabled() || !registered_) return;
        playerState->RemoveUpgradeObserver(this);
        registered_ = false;
    }).SetLink(LifeToken());
}

void Boat::OnDestroy() {
    if (registered_) playerState->RemoveUpgradeObserver(this);
    registered_ = false;
    // A successor may have published itself while this boat waited to be destroyed, so only its
    // own pointer is cleared.
    if (instance == this) instance = nullptr;
}

void Boat::Update(float dt) {
    if (!isStarted) {
        // Set before spawning and shared by all boats, so the replacement does not replace itself
        // in turn.
        isStarted = true;
        SpawnActual();
    }
    if (catchTimer > 0) {
        // Catch sets `skip`, so the next Update leaves the animator's flag raised; the one after
        // lowers it if the timer is still running.
        if (skip) {
            skip = false;
        } else if (auto* animator = GetComponent<Animator>()) {
            animator->SetBool("catch", false);
        }
        catchTimer -= dt;
    }
}

void Boat::Catch() {
    catchTimer = CATCH_TIME;
    if (auto* animator = GetComponent<Animator>()) animator->SetBool("catch", true);
    skip = true;
    if (Busket::instance != nullptr) Busket::instance->Catch();
    PlaySceneSound(GetScene(), "fish_catch_finish", 0.3f, random != nullptr ? random->Range(1.0f, 1.5f) : 1.0f);
}

void Boat::OnUpgrade(UpgradeType upgradeType) {
    if (upgradeType == UpgradeType::NewBoat) SpawnActual();
}

void Boat::SpawnActual() {
    GameObject& object = GetGameObject();
    if (!object.ActiveSelf()) return;  // already replaced; one successor per boat
    object.SetActive(false);
    Scene& scene = GetScene();
    scene.Destroy(object, UNREGISTER_DELAY);
    const auto& boats = playerState->globalConfig->boats;
    if (boats.empty()) {
        spdlog::error("no boats in the content; the boat of level {} cannot be shown", playerState->boatLevel);
        return;
    }
    const int last = static_cast<int>(boats.size()) - 1;
    // With three boats, a saved level of 5 shows boat 2; the saved level itself is left unchanged.
    const int level = std::clamp(playerState->boatLevel, 0, last);
    if (level != playerState->boatLevel) {
        spdlog::error("boat level {} has no boat in the content (boats 0..{}); showing boat {}", playerState->boatLevel,
                      last, level);
    }
    scene.Instantiate(BoatTemplateName(level));
}

}  // namespace ruvi
