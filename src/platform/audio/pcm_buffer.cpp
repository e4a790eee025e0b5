/*
 * Measures the loudest sample of a buffer and makes pitched copies by stepping through the source
 * with linear interpolation.
 */
#include "platform/audio/pcm_buffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace ruvi {

float PcmBuffer::Peak() const {
    int peak = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / 32767.0f;
}

PcmBuffer Resample(const PcmBuffer& sound, float pitch) {
    assert(pitch > 0);
    PcmBuffer out;
    out.sampleRate = sound.sampleRate;
    if (sound.samples.empty()) return out;
    const auto count = static_cast<std::size_t>(std::floor(static_cast<double>(sound.samples.size()) / pitch));
    out.samples.resize(std::max<std::size_t>(count, 1));
    const std::size_t last = sound.samples.size() - 1;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double at = static_cast<double>(i) * pitch;
        const auto k = std::min(static_cast<std::size_t>(at), last);
        const double f = at - static_cast<double>(k);
        const double a = sound.samples[k];
        // At the end `b` falls back to the last sample: 4 samples at pitch 0.5 make 8, and output
        // 7, read at 3.5, repeats sample 3.
        const double b = sound.samples[std::min(k + 1, last)];
        out.samples[i] = static_cast<std::int16_t>(std::lround(a + (b - a) * f));
    }
    return out;
}

}  // namespace ruvi
