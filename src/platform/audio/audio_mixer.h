#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/pcm_buffer.h"

namespace ruvi {

// Mixes the game's mono sounds into interleaved 16-bit stereo at PcmBuffer::SAMPLE_RATE: voice 0
// loops the music, the others play sounds once. Not thread-safe: whoever calls Mix from another
// thread keeps the other calls out while it runs. Mix neither allocates nor frees: buffers of
// finished sounds are let go by ReleaseFinished (or when their voice is reused).
class AudioMixer {
public:
    static constexpr int VOICES = 24;
    static constexpr int CHANNELS = 2;

    // Starts `sound` once at `volume` (0 to 1) on a free voice; false (and skipped) when every
    // voice is busy.
    bool Play(const std::shared_ptr<const PcmBuffer>& sound, float volume);
    // Loops `music` from its start at `volume`, replacing any.
    void PlayMusic(const std::shared_ptr<const PcmBuffer>& music, float volume);
    void SetMusicVolume(float volume);
    void StopMusic();
    bool MusicPlaying() const { return voices_[MUSIC].playing; }
    // Sounds playing, the music left out.
    int SoundsPlaying() const;
    // Drops the buffers of sounds that have ended.
    void ReleaseFinished();

    // Writes `frames` stereo frames (2 samples each) of everything playing and moves it on;
    // silence where nothing plays. Sums beyond the 16-bit range are clamped.
    void Mix(std::int16_t* out, std::size_t frames);

private:
    static constexpr int MUSIC = 0;  // the voice the music loops on

    struct Voice {
        std::shared_ptr<const PcmBuffer> sound;
        std::size_t position = 0;
        float volume = 0;
        bool playing = false;
    };

    static void Start(Voice& voice, const std::shared_ptr<const PcmBuffer>& sound, float volume);
    // Adds up to `frames` samples of the voice to `sum`; a sound played once stops at its end.
    static void Add(Voice& voice, bool loops, float* sum, std::size_t frames);

    std::array<Voice, VOICES> voices_;
};

}  // namespace ruvi
