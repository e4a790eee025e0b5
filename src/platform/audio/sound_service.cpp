#include "platform/audio/sound_service.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/audio/sound_synth.h"

namespace ruvi {

SoundService::SoundService(IAudioOutput& output) : output_(output) {
    for (auto& [name, pcm] : SoundSynth::GameSounds()) Register(name, std::move(pcm));
    Register("music", SoundSynth::MusicLoop());
}

void SoundService::Register(const std::string& name, PcmBuffer sound) {
    sounds_[name] = std::make_shared<const PcmBuffer>(std::move(sound));
    std::erase_if(pitched_, [&](const auto& entry) { return entry.first.first == name; });
}

std::shared_ptr<const PcmBuffer> SoundService::AtPitch(const std::string& name, float pitch) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return nullptr;
    const int hundredths = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100));
    if (hundredths == 100) return it->second;
    auto& cached = pitched_[{name, hundredths}];
    if (!cached) cached = std::make_shared<const PcmBuffer>(Resample(*it->second, static_cast<float>(hundredths) / 100));
    return cached;
}

bool SoundService::Play(const std::string& name, float volume, float pitch) {
    auto sound = AtPitch(name, pitch);
    if (!sound) {
        if (reportedMissing_.insert(name).second) spdlog::warn("no sound named \"{}\"", name);
        return false;
    }
    if (!soundOn_ || master_ <= 0 || volume <= 0) return true;
    output_.Play(sound, std::clamp(volume, 0.0f, 1.0f) * master_);
    return true;
}

void SoundService::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    output_.SetMusicVolume(musicVolume_ * master_);
}

void SoundService::PlayMusic(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        spdlog::warn("no music named \"{}\"", name);
        return;
    }
    output_.PlayMusic(it->second, musicVolume_ * master_);
}

void SoundService::StopMusic() {
    output_.StopMusic();
}

void SoundService::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    output_.SetMusicVolume(musicVolume_ * master_);
}

}  // namespace ruvi
