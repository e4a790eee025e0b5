/*
 * Plays are kept as plain numbers, not audio; music is held by pointer, which may be null.
 */
#include "platform/audio/recording_audio_output.h"

namespace ruvi {

void RecordingAudioOutput::Play(const std::shared_ptr<const PcmBuffer>& sound, float volume) {
    if (!sound) return;
    ++count_;
    // At 4096 entries the oldest 2048 go at once, so the next 2048 plays need no shifting.
    if (played_.size() >= KEPT) played_.erase(played_.begin(), played_.begin() + KEPT / 2);
    played_.push_back({sound->Seconds(), volume, sound->Peak()});
}

void RecordingAudioOutput::PlayMusic(const std::shared_ptr<const PcmBuffer>& music, float volume) {
    music_ = music;
    musicPlaying_ = true;
    musicVolume_ = volume;
}

}  // namespace ruvi
