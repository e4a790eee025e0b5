#pragma once

#include <memory>

#include "platform/audio/pcm_buffer.h"

namespace ruvi {

// Where sounds go: an SDL audio device, or a recorder where there is no audio device. Buffers are
// shared so the output may keep them for as long as it plays them.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // Plays once at `volume` (0 to 1); several sounds may overlap.
    virtual void Play(const std::shared_ptr<const PcmBuffer>& sound, float volume) = 0;
    // Loops the music (replacing any) at `volume`; null when there was no device to make it for
    // (an output without one records that music plays).
    virtual void PlayMusic(const std::shared_ptr<const PcmBuffer>& music, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    // A real device is playing (false: the sounds are only recorded).
    virtual bool HasDevice() const = 0;
    // Once a frame, after it was shown: slow set-up (opening the device) happens here, so that it
    // does not hold up the first frame.
    virtual void Update() {}
    // Music asked for before it is made may start late instead of holding up the frame (a
    // window); false for a recorder, which gets every call at once and in order.
    virtual bool StartsMusicLate() const { return false; }
};

}  // namespace ruvi
