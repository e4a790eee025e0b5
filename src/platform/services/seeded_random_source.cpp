/*
 * Maps words from the seeded engine to float and integer ranges. Each draw advances the engine, so
 * the order of calls is part of what a seed replays.
 */
#include "platform/services/seeded_random_source.h"

#include <algorithm>

namespace ruvi {

float FloatAtStep(std::uint32_t k, float min, float max) {
    if (k == 0) return min;
    if (k >= FLOAT_STEPS) return max;
    // Double keeps max - min finite for any two floats; plain IEEE arithmetic keeps it portable.
    const double t = static_cast<double>(k) / FLOAT_STEPS;
    const double value = min + (static_cast<double>(max) - min) * t;
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

float SeededRandomSource::Range(float min, float max) {
    // The bound is one more than FLOAT_STEPS so that the last step, which gives max, can be drawn.
    const std::uint32_t k = UniformBelow(std::uint64_t{FLOAT_STEPS} + 1, engine_);
    return FloatAtStep(k, min, max);
}

int SeededRandomSource::Range(int min, int maxExclusive) {
    // An empty range draws no word and leaves the engine where it was.
    if (maxExclusive <= min) return min;
    // Subtracting in 64 bits avoids int overflow for wide ranges.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint32_t offset = UniformBelow(span, engine_);
    return static_cast<int>(static_cast<std::int64_t>(min) + offset);
}

}  // namespace ruvi
