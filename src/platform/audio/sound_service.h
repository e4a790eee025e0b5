#pragma once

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
class SoundService {
public:
    // Loads every synthesised sound and the music loop ("music").
    explicit SoundService(IAudioOutput& output);

    void Register(const std::string& name, PcmBuffer sound);
    bool Has(const std::string& name) const { return sounds_.contains(name); }
    // False for an unknown name (logged once per name).
    bool Play(const std::string& name, float volume = 1, float pitch = 1);

    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }
    void SetSoundOn(bool on) { soundOn_ = on; }
    bool SoundOn() const { return soundOn_; }

    void PlayMusic(const std::string& name = "music");
    void StopMusic();
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    IAudioOutput& Output() { return output_; }

private:
    std::shared_ptr<const PcmBuffer> AtPitch(const std::string& name, float pitch);

    IAudioOutput& output_;
    std::map<std::string, std::shared_ptr<const PcmBuffer>> sounds_;
    // Resampled copies by name and pitch in hundredths; pitches come from a small range.
    std::map<std::pair<std::string, int>, std::shared_ptr<const PcmBuffer>> pitched_;
    std::set<std::string> reportedMissing_;
    float master_ = 1;
    float musicVolume_ = 0.5f;
    bool soundOn_ = true;
};

}  // namespace ruvi
