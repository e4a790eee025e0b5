#pragma once

namespace ruvi {

// Easing curves for tweens: progress in [0, 1] in, eased progress out (OutBounce and OutBack
// stay within or briefly above [0, 1]).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBounce,
    OutBack,
};

// The ease of every tween that does not name one.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

float Evaluate(Ease ease, float progress);

}  // namespace ruvi
