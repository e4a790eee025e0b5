#pragma once

#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/audio/audio_output.h"
#include "platform/audio/pcm_buffer.h"

namespace ruvi {

// Plays the game's sounds by name ("fish_tap", "buy", ...) and its music. A sound's volume is
// the call's volume times the master volume; pitch resamples it (1.5 = a fifth up and shorter).
// The music source has its own volume, also times the master. Reach it through the scene:
// scene.FindService<SoundService>().
//
// The sounds and the music loop take long to synthesise, so they are made on threads of their
// own: the sounds while the game starts (the first use of a sound waits for them if need be),
// the music once the output has a device that plays it (never in a headless run or without
// sound, where the output only learns that the music plays). In a window, music asked for before
// it is ready starts as soon as it is (Update, every frame), elsewhere PlayMusic waits for it.
class SoundService {
public:
    // Loads every synthesised sound and starts the music loop ("music").
    explicit SoundService(IAudioOutput& output);
    // Waits for the music loop if it is still being made.
    ~SoundService();
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    void Register(const std::string& name, PcmBuffer sound);
    bool Has(const std::string& name) const;
    // False for an unknown name (logged once per name).
    bool Play(const std::string& name, float volume = 1, float pitch = 1);

    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }
    void SetSoundOn(bool on) { soundOn_ = on; }
    bool SoundOn() const { return soundOn_; }

    void PlayMusic(const std::string& name = "music");
    // Takes in the sounds and the music loop once they are made (without waiting), and starts the
    // music if it was asked for meanwhile.
    void Update();
    // Waits until the music loop is made, if it is being made (for tests and tools that need it
    // at once).
    void FinishLoading();
    void StopMusic();
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    IAudioOutput& Output() { return output_; }

private:
    std::shared_ptr<const PcmBuffer> AtPitch(const std::string& name, float pitch);
    // Takes in the sounds, waiting for them if they are still being made.
    void TakeSounds() const;
    // Starts making the music loop once the output has a device.
    void MakeMusicIfHeard();

    IAudioOutput& output_;
    mutable std::future<std::map<std::string, PcmBuffer>> pendingSounds_;
    mutable std::map<std::string, std::shared_ptr<const PcmBuffer>> sounds_;
    // Resampled copies by name and pitch in hundredths; pitches come from a small range.
    std::map<std::pair<std::string, int>, std::shared_ptr<const PcmBuffer>> pitched_;
    std::set<std::string> reportedMissing_;
    std::future<PcmBuffer> pendingMusic_;
    bool musicStarted_ = false;
    bool musicWanted_ = false;  // PlayMusic came while it was being made
    float master_ = 1;
    float musicVolume_ = 0.5f;
    bool soundOn_ = true;
};

}  // namespace ruvi
