#include "platform/sdl/sdl_audio_output.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

namespace ruvi {

namespace {

constexpr int MUSIC_CHANNEL = 0;
constexpr int CHANNELS = 24;

void PutLe(std::vector<Uint8>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Uint8>((value >> (8 * i)) & 0xFF));
}

// A WAV image of the buffer, so SDL_mixer converts it to whatever format the device opened in.
std::vector<Uint8> Wav(const PcmBuffer& pcm) {
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    std::vector<Uint8> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) out.push_back(static_cast<Uint8>(c));
    PutLe(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<Uint8>(c));
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, static_cast<std::uint32_t>(pcm.sampleRate), 4);
    PutLe(out, static_cast<std::uint32_t>(pcm.sampleRate * 2), 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    for (char c : std::string("data")) out.push_back(static_cast<Uint8>(c));
    PutLe(out, dataBytes, 4);
    for (std::int16_t s : pcm.samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("no audio device ({}); sounds are recorded, not played", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(PcmBuffer::SAMPLE_RATE, AUDIO_S16SYS, 2, 1024) != 0) {
        spdlog::warn("no audio device ({}); sounds are recorded, not played", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(1);
    open_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    spdlog::debug("sound plays through the '{}' audio driver", driver != nullptr ? driver : "unknown");
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : chunks_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::Chunk(const std::shared_ptr<const PcmBuffer>& sound) {
    auto it = chunks_.find(sound.get());
    if (it != chunks_.end()) return it->second.second;
    const std::vector<Uint8> wav = Wav(*sound);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        spdlog::warn("a sound could not be prepared: {}", Mix_GetError());
        return nullptr;
    }
    chunks_[sound.get()] = {sound, chunk};
    return chunk;
}

void SdlAudioOutput::Play(const std::shared_ptr<const PcmBuffer>& sound, float volume) {
    if (!open_) return fallback_.Play(sound, volume);
    Mix_Chunk* chunk = sound ? Chunk(sound) : nullptr;
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));  // all channels busy: this one is skipped
}

void SdlAudioOutput::PlayMusic(const std::shared_ptr<const PcmBuffer>& music, float volume) {
    if (!open_) return fallback_.PlayMusic(music, volume);
    Mix_Chunk* chunk = music ? Chunk(music) : nullptr;
    if (!chunk) return;
    Mix_Volume(MUSIC_CHANNEL, MixVolume(volume));
    Mix_PlayChannel(MUSIC_CHANNEL, chunk, -1);
}

void SdlAudioOutput::SetMusicVolume(float volume) {
    if (!open_) return fallback_.SetMusicVolume(volume);
    Mix_Volume(MUSIC_CHANNEL, MixVolume(volume));
}

void SdlAudioOutput::StopMusic() {
    if (!open_) return fallback_.StopMusic();
    Mix_HaltChannel(MUSIC_CHANNEL);
}

}  // namespace ruvi
