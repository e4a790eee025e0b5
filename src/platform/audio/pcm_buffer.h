#pragma once

#include <cstdint>
#include <vector>

namespace ruvi {

// A mono 16-bit sound in memory.
struct PcmBuffer {
    static constexpr int SAMPLE_RATE = 44100;
    int sampleRate = SAMPLE_RATE;
    std::vector<std::int16_t> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
    // The largest sample size, 0 to 1.
    float Peak() const;
};

// The sound played `pitch` times as fast: higher and shorter above 1 (linear interpolation).
PcmBuffer Resample(const PcmBuffer& sound, float pitch);

}  // namespace ruvi
