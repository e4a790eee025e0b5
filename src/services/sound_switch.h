#pragma once

#include <optional>

namespace ruvi {

class IPreferenceStore;
class SoundService;

// The one music and sound switch of the game, kept in the preferences "Music" and "Sound" (int,
// 1 = on, 0 = off, absent = on). The settings screen and the M key both go through it, so they
// always agree. Music on plays the music source at volume 1, off at 0; sound off silences every
// other sound. The music's own level against the sounds is in the music itself.
//
// The music plays through the sound service, whose master volume would also silence it, so the
// sound switch turns the sounds off (SoundService::SetSoundOn) and leaves the master volume at 1:
// the two switches stay independent, as the settings screen shows them.
class SoundSwitch {
public:
    static constexpr const char* MUSIC_KEY = "Music";
    static constexpr const char* SOUND_KEY = "Sound";

    SoundSwitch(IPreferenceStore& preferences, SoundService& sound) : preferences_(preferences), sound_(sound) {}

    bool MusicOn() const;
    bool SoundOn() const;
    // Stores the choice and applies it at once.
    void SetMusic(bool on);
    void SetSound(bool on);
    void SwitchMusic() { SetMusic(!MusicOn()); }
    void SwitchSound() { SetSound(!SoundOn()); }
    // M: with anything audible, silences both and remembers what was on; with both off, brings
    // back what was on before (both, when nothing was muted in this run).
    void SwitchAll();
    bool AllOff() const { return !MusicOn() && !SoundOn(); }
    // Sets the sound service to the stored choices (at start).
    void Apply();

private:
    struct Choice {
        bool music;
        bool sound;
    };
    IPreferenceStore& preferences_;
    SoundService& sound_;
    std::optional<Choice> beforeMute_;
};

}  // namespace ruvi
