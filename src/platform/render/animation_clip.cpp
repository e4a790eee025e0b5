/*
 * Builds ready-made clips whose curves map seconds to an offset or a scale change. The one-shot
 * curves clamp their time at the duration, and all curves here are 0 at both ends, so a target
 * leaves its rest value and returns to it without a jump.
 */
#include "platform/render/animation_clip.h"

#include <cmath>

#include "platform/core/vec.h"

namespace ruvi {

namespace {
constexpr float PI = 3.14159265358979323846f;
}

AnimationClip AnimationClip::Squash(std::string name, float amount, float duration, std::string path) {
    // Half a sine wave: amount 0.2 peaks at half the duration, where x is scaled by 1.2 and y by
    // 0.8.
    auto bump = [amount, duration](float t) { return amount * std::sin(PI * std::fmin(t / duration, 1.0f)); };
    return {std::move(name), duration, false,
            {{path, Property::ScaleX, bump}, {path, Property::ScaleY, [bump](float t) { return -bump(t); }}}};
}

AnimationClip AnimationClip::Bob(std::string name, float amplitude, float period, std::string path) {
    return {std::move(name), period, true,
            {{std::move(path), Property::PositionY,
              [amplitude, period](float t) { return amplitude * std::sin(2 * PI * t / period); }}}};
}

AnimationClip AnimationClip::Pull(std::string name, float distance, float duration, std::string path) {
    // Up over the first fifth, held while the catch dangles, down again over the last fifth.
    auto curve = [distance, duration](float t) {
        const float f = std::fmin(t / duration, 1.0f);
        // The smaller distance to either end, divided by 0.2 and capped at 1, forms the ramps: f =
        // 0.1 and f = 0.9 both give half the distance.
        return distance * std::fmin(1.0f, std::fmin(f, 1.0f - f) / 0.2f);
    };
    return {std::move(name), duration, false, {{std::move(path), Property::PositionY, curve}}};
}

AnimationClip AnimationClip::Idle(std::string name) { return {std::move(name), 1, true, {}}; }

}  // namespace ruvi
