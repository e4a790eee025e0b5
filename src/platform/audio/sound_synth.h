#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/pcm_buffer.h"

namespace ruvi {

// Makes the game's sounds from tones, frequency sweeps and noise bursts, so no sound files ship.
class SoundSynth {
public:
    enum class Wave { Sine, Triangle, Square, Saw };

    // A tone gliding from `fromHz` to `toHz` (equal for a steady tone) with a quick attack and an
    // exponential fade; `volume` 0 to 1.
    static std::vector<float> Sweep(float fromHz, float toHz, float seconds, Wave wave, float volume);
    static std::vector<float> Tone(float hz, float seconds, Wave wave, float volume) {
        return Sweep(hz, hz, seconds, wave, volume);
    }
    // A burst of noise, smoothed by `smoothing` (0 = white, near 1 = a dull thud).
    static std::vector<float> Noise(float seconds, float volume, float smoothing, std::uint32_t seed);
    // Adds `part` into `into` starting at `atSeconds`, growing it as needed.
    static void MixInto(std::vector<float>& into, const std::vector<float>& part, float atSeconds);
    static PcmBuffer ToPcm(const std::vector<float>& signal);

    // Every sound the game plays, by name, and the music loop ("music").
    static std::map<std::string, PcmBuffer> GameSounds();
    static PcmBuffer MusicLoop();
};

}  // namespace ruvi
