/*
 * Checks SoundSwitch, which keeps the player's choices for music and sounds in the preferences and
 * applies them to the sound service. Music is turned off through its volume, sounds through a flag
 * of their own, so neither touches the other. Hushing silences the music for a while without
 * changing the choice.
 */
#include "services/sound_switch.h"

#include <gtest/gtest.h>

#include "platform/audio/recording_audio_output.h"
#include "platform/audio/sound_service.h"
#include "platform/stores/in_memory_preference_store.h"

namespace ruvi {
namespace {

class SoundSwitchTest : public ::testing::Test {
protected:
    InMemoryPreferenceStore preferences;
    RecordingAudioOutput output;
    SoundService sound{output};
    SoundSwitch soundSwitch{preferences, sound};
};

TEST_F(SoundSwitchTest, AFirstStartHasBothOn) {
    soundSwitch.Apply();
    EXPECT_TRUE(soundSwitch.MusicOn());
    EXPECT_TRUE(soundSwitch.SoundOn());
    EXPECT_EQ(sound.MusicVolume(), 1.0f);
    EXPECT_TRUE(sound.SoundOn());
    EXPECT_FALSE(preferences.HasKey("Music")) << "nothing stored until a switch";
}

TEST_F(SoundSwitchTest, TheSwitchesAreStoredAndIndependent) {
    soundSwitch.SwitchMusic();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(preferences.GetInt("Music", -1), 0);
    EXPECT_EQ(sound.MusicVolume(), 0.0f);
    EXPECT_TRUE(sound.SoundOn()) << "music off leaves the sounds on";
    soundSwitch.SwitchSound();
    EXPECT_EQ(preferences.GetInt("Sound", -1), 0);
    EXPECT_FALSE(sound.SoundOn());
    soundSwitch.SwitchMusic();
    EXPECT_EQ(preferences.GetInt("Music", -1), 1);
    EXPECT_EQ(sound.MusicVolume(), 1.0f) << "sound off leaves the music on";
    EXPECT_EQ(sound.MasterVolume(), 1.0f);
}

TEST_F(SoundSwitchTest, AStoredChoiceIsAppliedAtStart) {
    // Written straight into the preferences, as if left by an earlier run, so Apply has to read
    // them.
    preferences.SetInt("Music", 0);
    preferences.SetInt("Sound", 7);  // anything but 1 is off
    soundSwitch.Apply();
    EXPECT_EQ(sound.MusicVolume(), 0.0f);
    EXPECT_FALSE(sound.SoundOn());
}

TEST_F(SoundSwitchTest, AHushedMusicComesBackAsTheSwitchSays) {
    soundSwitch.SetHushed(true);
    EXPECT_EQ(sound.MusicVolume(), 0.0f);
    EXPECT_TRUE(soundSwitch.MusicOn()) << "the player's choice is kept";
    soundSwitch.SetHushed(false);
    EXPECT_EQ(sound.MusicVolume(), 1.0f);
    // With the music switched off, the end of a hush must bring back the choice, which is 0, and
    // not full volume.
    soundSwitch.SetMusic(false);
    soundSwitch.SetHushed(true);
    soundSwitch.SetHushed(false);
    EXPECT_EQ(sound.MusicVolume(), 0.0f);
}

TEST_F(SoundSwitchTest, MuteAllRemembersWhatWasOn) {
    const struct {
        bool music;
        bool sound;
    } cases[] = {{true, true}, {true, false}, {false, true}};
    // For {true, false} the first SwitchAll silences the music, and the second brings back the
    // music alone. Both off is missing from the table because SwitchAll then turns things on.
    for (const auto& c : cases) {
        soundSwitch.SetMusic(c.music);
        soundSwitch.SetSound(c.sound);
        soundSwitch.SwitchAll();
        EXPECT_TRUE(soundSwitch.AllOff());
        soundSwitch.SwitchAll();
        EXPECT_EQ(soundSwitch.MusicOn(), c.music);
        EXPECT_EQ(soundSwitch.SoundOn(), c.sound);
    }
    // The last round remembered only the sounds as on. That memory must not count here, since
    // everything was now switched off one by one.
    soundSwitch.SetMusic(false);
    soundSwitch.SetSound(false);
    soundSwitch.SwitchAll();
    EXPECT_TRUE(soundSwitch.MusicOn() && soundSwitch.SoundOn()) << "with everything off already, M turns both on";
}

}  // namespace
}  // namespace ruvi
