#pragma once

#include <vector>

#include "platform/audio/audio_output.h"

namespace ruvi {

// The audio output without a device (headless runs, machines without sound): keeps what would
// have played, so tests and logs can see it. Long runs keep only the latest plays.
class RecordingAudioOutput final : public IAudioOutput {
public:
    struct Played {
        float seconds;
        float volume;
        float peak;
    };

    void Play(const std::shared_ptr<const PcmBuffer>& sound, float volume) override;
    void PlayMusic(const std::shared_ptr<const PcmBuffer>& music, float volume) override;
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    void StopMusic() override {
        music_.reset();
        musicPlaying_ = false;
    }
    bool HasDevice() const override { return false; }

    // The most recent plays (up to KEPT), oldest first, and how many there were in all.
    const std::vector<Played>& PlayedSounds() const { return played_; }
    std::size_t PlayCount() const { return count_; }
    static constexpr std::size_t KEPT = 4096;
    bool MusicPlaying() const { return musicPlaying_; }
    // What the music is (null when it was not made, as nothing plays it).
    const std::shared_ptr<const PcmBuffer>& Music() const { return music_; }
    float MusicVolume() const { return musicVolume_; }

private:
    std::vector<Played> played_;
    std::size_t count_ = 0;
    std::shared_ptr<const PcmBuffer> music_;
    bool musicPlaying_ = false;
    float musicVolume_ = 0;
};

}  // namespace ruvi
