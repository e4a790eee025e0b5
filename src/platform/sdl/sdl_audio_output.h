#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/recording_audio_output.h"

namespace ruvi {

// Plays sounds through the game's own mixer on an SDL audio device (which converts to whatever
// the hardware takes); the music loops on a voice of its own. The device opens at the first
// Update (after the first frame is shown); until then, and where no audio device opens (it says
// so once in the log), the sounds are recorded instead (the game goes on silent). Music asked
// for before the device opened starts when it does.
class SdlAudioOutput final : public IAudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Play(const std::shared_ptr<const PcmBuffer>& sound, float volume) override;
    void PlayMusic(const std::shared_ptr<const PcmBuffer>& music, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    bool HasDevice() const override { return device_ != 0; }
    bool StartsMusicLate() const override { return true; }
    void Update() override;

    // What was asked for while there was no device.
    const RecordingAudioOutput& Recorded() const { return fallback_; }

private:
    // The audio thread's callback: fills SDL's buffer from the mixer.
    static void Fill(void* self, std::uint8_t* stream, int bytes);
    void Open();

    bool tried_ = false;
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 while none is open
    // Shared with the audio thread: touched only with the device locked.
    AudioMixer mixer_;
    RecordingAudioOutput fallback_;
};

}  // namespace ruvi
