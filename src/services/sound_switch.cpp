/*
 * Stores both choices as ints and brings the sound service into line with them; setters write
 * first, because Apply reads the stored values back.
 */
#include "services/sound_switch.h"

#include "platform/audio/sound_service.h"
#include "platform/stores/preference_store.h"

namespace ruvi {

bool SoundSwitch::MusicOn() const {
    return preferences_.GetInt(MUSIC_KEY, 1) == 1;
}

bool SoundSwitch::SoundOn() const {
    return preferences_.GetInt(SOUND_KEY, 1) == 1;
}

void SoundSwitch::SetMusic(bool on) {
    preferences_.SetInt(MUSIC_KEY, on ? 1 : 0);
    Apply();
}

void SoundSwitch::SetSound(bool on) {
    preferences_.SetInt(SOUND_KEY, on ? 1 : 0);
    Apply();
}

void SoundSwitch::SwitchAll() {
    if (AllOff()) {
        const Choice back = beforeMute_.value_or(Choice{true, true});
        beforeMute_.reset();
        preferences_.SetInt(MUSIC_KEY, back.music ? 1 : 0);
        preferences_.SetInt(SOUND_KEY, back.sound ? 1 : 0);
    } else {
        // Must be read before the zeros are written. With music on and sound off this keeps {true,
        // false}, and the next call brings back the music alone.
        beforeMute_ = Choice{MusicOn(), SoundOn()};
        preferences_.SetInt(MUSIC_KEY, 0);
        preferences_.SetInt(SOUND_KEY, 0);
    }
    Apply();
}

void SoundSwitch::Apply() {
    sound_.SetMasterVolume(1);
    sound_.SetMusicVolume(MusicOn() ? 1.0f : 0.0f);
    sound_.SetSoundOn(SoundOn());
}

}  // namespace ruvi
