#include "scene/fish_catch_system.h"

#include <cassert>

#include "platform/core/scene.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/trail_renderer.h"
#include "platform/services/random_source.h"
#include "scene/fish.h"
#include "platform/ui/ui_system.h"
#include "scene/scene_sound.h"
#include "state/player_state.h"

namespace ruvi {

void FishCatchSystem::Start() {
    assert(playerState && random && "the scene builder wires the catcher");
    bubbles = GetComponent<ParticleEmitter>();
    SetColliderOn(false);
}

void FishCatchSystem::SetColliderOn(bool on) {
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(on);
}

Vec3 FishCatchSystem::FingerWorldPosition() const {
    const Camera* camera = Camera::Main(GetScene());
    if (camera == nullptr) return GetTransform().Position();
    Vec3 world = camera->ScreenToWorldPoint(GetScene().GetInput().PointerPosition());
    // Flattened to z = 0, so the distances between finger positions are measured in the plane
    // alone.
    world.z = 0;
    return world;
}

void FishCatchSystem::LetGoOfTrail() {
    TrailRenderer* letGo = trail.Get();
    if (letGo == nullptr) return;
    letGo->autodestruct = true;
    // Detached so it no longer follows the catcher; autodestruct leaves the removal to the trail
    // itself.
    letGo->GetGameObject().SetParent(nullptr, true);
    trail.Reset();
}

void FishCatchSystem::EmitBurst() {
    if (bubbles != nullptr) bubbles->Emit(random->Range(2, 4));
}

void FishCatchSystem::StartStroke() {
    Transform& t = GetTransform();
    // Still attached when the last lift went unseen; it would streak to the finger.
    LetGoOfTrail();
    if (!trailTemplate.empty()) {
        // Made at the finger so the new ribbon does not start from the last lift.
        t.SetPosition(FingerWorldPosition());
        if (GameObject* copy = GetScene().Instantiate(trailTemplate, &GetGameObject())) {
            copy->GetTransform().SetLocalPosition({0, 0, 0});
            trail = copy->GetComponent<TrailRenderer>();
        }
    }
    t.SetPosition(FingerWorldPosition());
    // Off first, so the circle starts afresh at the finger rather than sweep across from where
    // it stood.
    SetColliderOn(false);
    SetColliderOn(true);
    prevPos = FingerWorldPosition();
    stroke_ = true;
}

void FishCatchSystem::EndStroke() {
    timer = duration;
    LetGoOfTrail();
    SetColliderOn(false);
    stroke_ = false;
}

void FishCatchSystem::Update(float dt) {
    const Input& input = GetScene().GetInput();
    // A click of the last frame kept its circle for that frame's contacts only.
    if (clickPending_) {
        clickPending_ = false;
        EndStroke();
    }
    // The one pointer stands for the mouse and the first touch alike. A press that lands on the
    // UI belongs to the UI until it is let go, wherever it is dragged.
    const bool overUi = UiSystem::IsPointerOverUi(GetScene());
    if (input.PointerDown() && !overUi) StartStroke();
    if (!stroke_) return;
    if (input.PointerUp()) {
        // Pressed and let go within this frame (a window's click): the circle still meets what
        // it lands on in this frame's contacts.
        if (input.PointerDown()) {
            clickPending_ = true;
            return;
        }
        EndStroke();
        return;
    }
    if (!input.PointerHeld() || overUi) return;

    Transform& t = GetTransform();
    const Vec3 cur = FingerWorldPosition();
    if (!(cur == prevPos)) {
        const float dist = Distance(prevPos, cur);
        const int count = static_cast<int>(dist / BURST_SPACING);
        for (int i = 1; i < count; ++i) {
            t.SetPosition(Lerp(prevPos, cur, static_cast<float>(i) / static_cast<float>(count - 1)));
            EmitBurst();
        }
    }
    t.SetPosition(cur);
    timer += dt;
    while (timer >= duration) {
        timer -= duration;
        EmitBurst();
    }
    prevPos = cur;
}

void FishCatchSystem::OnTriggerEnter2D(Collider2D& other) {
    // Searches upwards because the touched collider may sit on a child of the fish.
    Fish* fish = other.GetGameObject().GetComponentInParent<Fish>();
    if (fish == nullptr || fish->isCaught) return;
    const std::int64_t frame = GetScene().Time().frameCount;
    // The first contact of a new frame empties the list, so no reset is needed in frames without
    // contacts.
    if (frame != hitFrame_) {
        hitFrame_ = frame;
        hitThisFrame_.clear();
    }
    for (const Handle<Fish>& done : hitThisFrame_) {
        if (done.Get() == fish) return;
    }
    hitThisFrame_.emplace_back(fish);
    Hit(*fish);
}

void FishCatchSystem::Hit(Fish& fish) {
    playerState->HitFish(fish);
    Transform& t = fish.GetTransform();
    // The outcome is read from the lives left after HitFish.
    if (fish.lives <= 0) {
        PlaySceneSound(GetScene(), "fish_catch_start", 1, random->Range(1.0f, 1.5f));
        fish.isCaught = true;
        // This reaches one collider on the root; contacts through others are turned away by the
        // isCaught check.
        if (auto* collider = fish.GetComponent<Collider2D>()) collider->SetEnabled(false);
        t.SetPosition(t.Position() + Vec3{0, 0, -1});
        if (ParticleEmitter* puff = fishBlow.Get()) {
            puff->GetTransform().SetPosition(t.Position());
            puff->Emit(1);
        }
        return;
    }
    PlaySceneSound(GetScene(), "fish_tap", 1, random->Range(1.0f, 1.5f));
    const float s = t.LocalScale().x > 0 ? 1.0f : -1.0f;
    // Both sequences are started together and last equally long, so the first one speaks for the
    // pair.
    if (fish.activeDamageSequece1.Node()) {
        fish.activeDamageSequece1.Kill();
        fish.activeDamageSequece2.Kill();
    }
    // Back to full size before the new squash, so quick taps do not build on a half-finished one.
    // The sign of x is kept because it holds the facing.
    t.SetLocalScale({s, 1, 1});
    TweenManager& tweens = GetScene().Tweens();
    GameObject& object = fish.GetGameObject();
    fish.activeDamageSequece1 = tweens.NewSequence();
    // Width dips while height stretches, 0.2 s out and 0.2 s back; for a mirrored fish x goes -1,
    // -0.7, -1.
    fish.activeDamageSequece1.Append(tweens.ScaleX(object, 0.7f * s, 0.2f)).Append(tweens.ScaleX(object, s, 0.2f));
    fish.activeDamageSequece2 = tweens.NewSequence();
    fish.activeDamageSequece2.Append(tweens.ScaleY(object, 1.5f, 0.2f)).Append(tweens.ScaleY(object, 1, 0.2f));
}

}  // namespace ruvi
