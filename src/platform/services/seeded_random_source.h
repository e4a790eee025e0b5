#pragma once

#include <cstdint>
#include <random>

#include "platform/services/random_source.h"

namespace ruvi {

// Float draws take one of FLOAT_STEPS + 1 evenly spaced values, both ends included.
inline constexpr std::uint32_t FLOAT_STEPS = 1u << 24;

// Uniform in [0, bound) from 32-bit words, without modulo bias: words in the incomplete top
// block are drawn again. `bound` is 1 to 2^32.
template <typename NextWord>
std::uint32_t UniformBelow(std::uint64_t bound, NextWord&& nextWord) {
    constexpr std::uint64_t WORDS = std::uint64_t{1} << 32;
    const std::uint64_t limit = WORDS - WORDS % bound;
    std::uint64_t word = nextWord();
    while (word >= limit) word = nextWord();
    return static_cast<std::uint32_t>(word % bound);
}

// Step k of FLOAT_STEPS between min and max: k = 0 gives min, k = FLOAT_STEPS gives max exactly.
float FloatAtStep(std::uint32_t k, float min, float max);

// The game's random source: std::mt19937, whose output the standard fixes, with our own mapping
// to ranges (the standard distributions differ between libraries), so a seed replays a run
// identically everywhere.
class SeededRandomSource final : public IRandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : engine_(seed) {}

    float Range(float min, float max) override;
    int Range(int min, int maxExclusive) override;

private:
    std::mt19937 engine_;
};

}  // namespace ruvi
