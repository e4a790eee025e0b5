#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

namespace ruvi {

class CircleCollider2D;
class Fish;
class IRandomSource;
class ParticleEmitter;
class PlayerState;
class TrailRenderer;

// The invisible catcher under the finger: follows the pointer through the water leaving bubbles,
// and hits every fish its trigger circle starts touching (once per new contact). Only a press
// that lands on the water starts it, never one on the UI. Its collider is
// continuous, so a swipe that passes straight through a fish within one frame still hits it.
class FishCatchSystem : public Component {
public:
    static constexpr float DEFAULT_DURATION = 0.05f;
    // One burst of bubbles per this much of a swipe's path.
    static constexpr float BURST_SPACING = 0.1f;

    PlayerState* playerState = nullptr;
    IRandomSource* random = nullptr;
    ParticleEmitter* bubbles = nullptr;
    float timer = 0;
    float duration = DEFAULT_DURATION;
    Handle<TrailRenderer> trail;
    // A trail copied onto the catcher at each press; the one before is let go.
    std::string trailTemplate;
    Vec3 prevPos;
    Handle<ParticleEmitter> fishBlow;

protected:
    void Start() override;
    void Update(float dt) override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    Vec3 FingerWorldPosition() const;
    void SetColliderOn(bool on);
    // Detaches the trail to fade out where it is.
    void LetGoOfTrail();
    // A press in the water starts a stroke at the finger; a lift ends it.
    void StartStroke();
    void EndStroke();
    void EmitBurst();
    void Hit(Fish& fish);

    // Fish hit in the current contact pass: a fish touched through two of its colliders at once
    // takes one hit.
    std::int64_t hitFrame_ = -1;
    std::vector<Handle<Fish>> hitThisFrame_;
    bool stroke_ = false;
    bool clickPending_ = false;
};

}  // namespace ruvi
