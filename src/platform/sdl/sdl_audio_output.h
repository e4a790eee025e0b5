#pragma once

#include <map>
#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/audio/recording_audio_output.h"

struct Mix_Chunk;

namespace ruvi {

// Plays sounds on SDL_mixer channels; the music loops on a channel of its own. The device opens
// at the first Update (after the first frame is shown); until then, and where no audio device
// opens (it says so once in the log), the sounds are recorded instead (the game goes on silent).
// Music asked for before the device opened starts when it does.
class SdlAudioOutput final : public IAudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Play(const std::shared_ptr<const PcmBuffer>& sound, float volume) override;
    void PlayMusic(const std::shared_ptr<const PcmBuffer>& music, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    bool HasDevice() const override { return open_; }
    bool StartsMusicLate() const override { return true; }
    void Update() override;

private:
    Mix_Chunk* Chunk(const std::shared_ptr<const PcmBuffer>& sound);

    void Open();

    bool tried_ = false;
    bool open_ = false;
    RecordingAudioOutput fallback_;
    // Converted chunks stay for the run: the game has a fixed set of sounds and pitches.
    std::map<const PcmBuffer*, std::pair<std::shared_ptr<const PcmBuffer>, Mix_Chunk*>> chunks_;
};

}  // namespace ruvi
