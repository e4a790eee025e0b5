/*
 * Sums the playing voices in float blocks and writes them out as clamped 16-bit stereo. Start puts
 * a sound on a voice, and Mix moves it on through Add, which clears `playing` at the end of a
 * one-shot sound but keeps its buffer. ReleaseFinished drops such buffers later, outside Mix.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <vector>

namespace ruvi {

namespace {

// Frames summed at a time, on the stack: the audio thread must not allocate.
constexpr std::size_t BLOCK = 256;

// Clamping comes before the conversion, since a sum may exceed 16 bits: 30000 + 10000 gives 32767.
std::int16_t Clamped(float sum) {
    constexpr float LOW = std::numeric_limits<std::int16_t>::min();
    constexpr float HIGH = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::lround(std::clamp(sum, LOW, HIGH)));
}

}  // namespace

void AudioMixer::Start(Voice& voice, const std::shared_ptr<const PcmBuffer>& sound, float volume) {
    assert(!sound || sound->sampleRate == PcmBuffer::SAMPLE_RATE);
    voice.sound = sound;
    voice.position = 0;
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    // A null or empty sound never counts as playing. Add relies on this: looping over zero samples
    // would make no progress and never end.
    voice.playing = sound && !sound->samples.empty();
}

bool AudioMixer::Play(const std::shared_ptr<const PcmBuffer>& sound, float volume) {
    // Skips voice 0, which is kept for the music.
    auto free = std::find_if(voices_.begin() + 1, voices_.end(), [](const Voice& v) { return !v.playing; });
    if (free == voices_.end()) return false;
    Start(*free, sound, volume);
    return true;
}

void AudioMixer::PlayMusic(const std::shared_ptr<const PcmBuffer>& music, float volume) {
    Start(voices_[MUSIC], music, volume);
}

void AudioMixer::SetMusicVolume(float volume) {
    voices_[MUSIC].volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::StopMusic() {
    // Starting a null sound clears `playing` and lets go of the music buffer at once.
    Start(voices_[MUSIC], nullptr, 0);
}

int AudioMixer::SoundsPlaying() const {
    return static_cast<int>(
        std::count_if(voices_.begin() + 1, voices_.end(), [](const Voice& v) { return v.playing; }));
}

void AudioMixer::ReleaseFinished() {
    for (Voice& voice : voices_) {
        if (!voice.playing) voice.sound.reset();
    }
}

void AudioMixer::Add(Voice& voice, bool loops, float* sum, std::size_t frames) {
    const std::vector<std::int16_t>& samples = voice.sound->samples;
    std::size_t i = 0;
    while (i < frames) {
        // Takes what fits before the end of the sound. A 100-sample loop at position 90 fills 256
        // frames in runs of 10, 100, 100 and 46.
        const std::size_t n = std::min(frames - i, samples.size() - voice.position);
        for (std::size_t k = 0; k < n; ++k) {
            sum[i + k] += static_cast<float>(samples[voice.position + k]) * voice.volume;
        }
        i += n;
        voice.position += n;
        // Wrapping right at the end keeps the position below the size, so the next run has at
        // least one sample.
        if (voice.position == samples.size()) {
            voice.position = 0;
            if (!loops) {
                voice.playing = false;
                return;
            }
        }
    }
}

void AudioMixer::Mix(std::int16_t* out, std::size_t frames) {
    std::array<float, BLOCK> sum;
    for (std::size_t done = 0; done < frames; done += BLOCK) {
        const std::size_t count = std::min(BLOCK, frames - done);
        std::fill_n(sum.begin(), count, 0.0f);
        for (int v = 0; v < VOICES; ++v) {
            if (voices_[v].playing) Add(voices_[v], v == MUSIC, sum.data(), count);
        }
        // `done` counts frames, while `out` holds two samples for each: frame 256 starts at sample
        // 512.
        std::int16_t* frame = out + done * CHANNELS;
        for (std::size_t i = 0; i < count; ++i) {
            const std::int16_t sample = Clamped(sum[i]);
            for (int c = 0; c < CHANNELS; ++c) *frame++ = sample;
        }
    }
}

}  // namespace ruvi
