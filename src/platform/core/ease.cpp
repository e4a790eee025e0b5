/*
 * Picks the tweeny curve for an Ease value and runs it from 0 to 1, giving a factor the caller can
 * scale.
 */
#include "platform/core/ease.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <tweeny/easing.h>

namespace ruvi {

float Evaluate(Ease ease, float progress) {
    // Progress beyond either end is held there: 1.2 evaluates as 1.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return E::linear.run(p, 0.0f, 1.0f);
        // Halfway, InQuad gives 0.25 and OutQuad 0.75.
        case Ease::InQuad: return E::quadraticIn.run(p, 0.0f, 1.0f);
        case Ease::OutQuad: return E::quadraticOut.run(p, 0.0f, 1.0f);
        case Ease::InOutQuad: return E::quadraticInOut.run(p, 0.0f, 1.0f);
        case Ease::InCubic: return E::cubicIn.run(p, 0.0f, 1.0f);
        case Ease::OutCubic: return E::cubicOut.run(p, 0.0f, 1.0f);
        case Ease::InOutCubic: return E::cubicInOut.run(p, 0.0f, 1.0f);
        case Ease::InSine: return E::sinusoidalIn.run(p, 0.0f, 1.0f);
        case Ease::OutSine: return E::sinusoidalOut.run(p, 0.0f, 1.0f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(p, 0.0f, 1.0f);
        case Ease::OutBounce: return E::bounceOut.run(p, 0.0f, 1.0f);
        case Ease::OutBack: return E::backOut.run(p, 0.0f, 1.0f);
    }
    // Reached only by a value that is no enumerator, which then behaves as linear.
    return p;
}

}  // namespace ruvi
