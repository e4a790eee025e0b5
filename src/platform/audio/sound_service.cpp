#include "platform/audio/sound_service.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/audio/sound_synth.h"

namespace ruvi {

namespace {

constexpr const char* MUSIC = "music";

}  // namespace

SoundService::SoundService(IAudioOutput& output) : output_(output) {
    // Pure computation on their own data: nothing is shared with the main thread until taken in.
    pendingSounds_ = std::async(std::launch::async, [] { return SoundSynth::GameSounds(); });
    MakeMusicIfHeard();
}

void SoundService::MakeMusicIfHeard() {
    // The loop is long to make and nothing but a device plays it: a headless run or a machine
    // without sound never makes it.
    if (musicStarted_ || !output_.HasDevice()) return;
    musicStarted_ = true;
    pendingMusic_ = std::async(std::launch::async, [] { return SoundSynth::MusicLoop(); });
}

SoundService::~SoundService() {
    if (pendingMusic_.valid()) pendingMusic_.wait();
    if (pendingSounds_.valid()) pendingSounds_.wait();
}

// get() empties the future, so later calls return at once. Has is const and needs this too, hence
// the mutable members.
void SoundService::TakeSounds() const {
    if (!pendingSounds_.valid()) return;
    for (auto& [name, pcm] : pendingSounds_.get()) {
        // A sound registered meanwhile stays.
        sounds_.try_emplace(name, std::make_shared<const PcmBuffer>(std::move(pcm)));
    }
}

void SoundService::Update() {
    output_.Update();
    MakeMusicIfHeard();
    if (pendingSounds_.valid() && pendingSounds_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        TakeSounds();
    }
    if (!pendingMusic_.valid() || pendingMusic_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    FinishLoading();
}

void SoundService::FinishLoading() {
    if (!pendingMusic_.valid()) return;
    PcmBuffer music = pendingMusic_.get();
    // A "music" registered meanwhile stays.
    if (!sounds_.contains(MUSIC)) Register(MUSIC, std::move(music));
    if (musicWanted_) {
        // Cleared first; pendingMusic_ is already empty too, so PlayMusic goes straight to the
        // output.
        musicWanted_ = false;
        PlayMusic(MUSIC);
    }
}

void SoundService::Register(const std::string& name, PcmBuffer sound) {
    // Not waiting for the other sounds: taken in later, they leave this one as it is.
    sounds_[name] = std::make_shared<const PcmBuffer>(std::move(sound));
    // Without this AtPitch would go on returning resampled copies of the replaced sound.
    std::erase_if(pitched_, [&](const auto& entry) { return entry.first.first == name; });
}

std::shared_ptr<const PcmBuffer> SoundService::AtPitch(const std::string& name, float pitch) {
    TakeSounds();
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return nullptr;
    // Rounding lets close pitches share one copy: 1.234 becomes 123 and plays at 1.23. The clamp
    // limits the keys to 25 to 400 per name.
    const int hundredths = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100));
    if (hundredths == 100) return it->second;
    auto& cached = pitched_[{name, hundredths}];
    if (!cached) cached = std::make_shared<const PcmBuffer>(Resample(*it->second, static_cast<float>(hundredths) / 100));
    return cached;
}

bool SoundService::Has(const std::string& name) const {
    TakeSounds();
    return sounds_.contains(name) || name == MUSIC;
}

bool SoundService::Play(const std::string& name, float volume, float pitch) {
    auto sound = AtPitch(name, pitch);
    if (!sound) {
        if (reportedMissing_.insert(name).second) spdlog::warn("no sound named \"{}\"", name);
        return false;
    }
    // The name is known, so a muted sound still counts as a success.
    if (!soundOn_ || master_ <= 0 || volume <= 0) return true;
    output_.Play(sound, std::clamp(volume, 0.0f, 1.0f) * master_);
    return true;
}

void SoundService::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    output_.SetMusicVolume(musicVolume_ * master_);
}

void SoundService::PlayMusic(const std::string& name) {
    // The music asked for at the start is made apart from the sounds: it need not wait for them.
    if (name == MUSIC && !sounds_.contains(MUSIC)) {
        if (!musicStarted_ && !output_.StartsMusicLate()) {
            // Not made, as nothing would hear it: the output still learns that it plays.
            output_.PlayMusic(nullptr, musicVolume_ * master_);
            return;
        }
        if (output_.StartsMusicLate()) {
            musicWanted_ = true;
            return;
        }
        FinishLoading();
    }
    TakeSounds();
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        spdlog::warn("no music named \"{}\"", name);
        return;
    }
    output_.PlayMusic(it->second, musicVolume_ * master_);
}

void SoundService::StopMusic() {
    // Otherwise music asked for during loading would start after it had been stopped.
    musicWanted_ = false;
    output_.StopMusic();
}

void SoundService::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    output_.SetMusicVolume(musicVolume_ * master_);
}

}  // namespace ruvi
