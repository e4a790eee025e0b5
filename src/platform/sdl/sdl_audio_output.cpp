/*
 * Sends sound requests to a mixer that SDL's audio thread reads from, or to a recorder while no
 * device is open. Each request picks its path by device_, which Update sets through a single
 * attempt to open. Once it is nonzero the callback shares the mixer, so calls from this side hold
 * the device lock; SDL itself holds it around Fill.
 */
#include "platform/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace ruvi {

namespace {

// About 23 ms at 44.1 kHz: short enough for a tap's sound to feel at once.
constexpr Uint16 DEVICE_FRAMES = 1024;

// Holds the audio thread off the mixer for the scope.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

void SdlAudioOutput::Update() {
    if (device_ != 0) {
        const DeviceLock lock(device_);
        mixer_.ReleaseFinished();
        return;
    }
    if (tried_) return;
    // Set before the attempt, so a failed open is not retried and its warning is logged once.
    tried_ = true;
    Open();
    if (device_ != 0 && fallback_.MusicPlaying() && fallback_.Music()) {
        // device_ is nonzero by now, so this reaches the mixer; the recorder is then stopped
        // directly, since our own StopMusic would silence the music just started.
        PlayMusic(fallback_.Music(), fallback_.MusicVolume());
        fallback_.StopMusic();
    }
}

void SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("no audio device ({}); the game plays on without sound", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = PcmBuffer::SAMPLE_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = AudioMixer::CHANNELS;
    want.samples = DEVICE_FRAMES;
    want.callback = &SdlAudioOutput::Fill;
    want.userdata = this;
    // No changes allowed: SDL converts the mix to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        spdlog::warn("no audio device ({}); the game plays on without sound", SDL_GetError());
        // Undoes the successful init above, because the destructor skips its own quit when device_
        // is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; Fill is not called until this.
    SDL_PauseAudioDevice(device_, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    spdlog::debug("sound plays through the '{}' audio driver", driver != nullptr ? driver : "unknown");
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0) return;
    // Closed before mixer_ is destroyed, so Fill cannot run on a dead mixer.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
    constexpr int FRAME_BYTES = AudioMixer::CHANNELS * static_cast<int>(sizeof(std::int16_t));
    // SDL counts bytes, the mixer frames: with two channels a frame is 4 bytes, so 4096 bytes are
    // 1024 frames.
    static_cast<SdlAudioOutput*>(self)->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                                                   static_cast<std::size_t>(bytes / FRAME_BYTES));
}

void SdlAudioOutput::Play(const std::shared_ptr<const PcmBuffer>& sound, float volume) {
    if (device_ == 0) return fallback_.Play(sound, volume);
    const DeviceLock lock(device_);
    mixer_.Play(sound, volume);  // all voices busy: this one is skipped
}

void SdlAudioOutput::PlayMusic(const std::shared_ptr<const PcmBuffer>& music, float volume) {
    if (device_ == 0) return fallback_.PlayMusic(music, volume);
    const DeviceLock lock(device_);
    mixer_.PlayMusic(music, volume);
}

void SdlAudioOutput::SetMusicVolume(float volume) {
    if (device_ == 0) return fallback_.SetMusicVolume(volume);
    const DeviceLock lock(device_);
    mixer_.SetMusicVolume(volume);
}

void SdlAudioOutput::StopMusic() {
    if (device_ == 0) return fallback_.StopMusic();
    const DeviceLock lock(device_);
    mixer_.StopMusic();
}

}  // namespace ruvi
