/*
 * Tests sound from synthesis to playback without a sound device. Buffers made by SoundSynth are
 * checked directly for length, loudness and pitch. SoundService then plays into a
 * RecordingAudioOutput, whose log shows the volume and length that reach the output. The service
 * test is one running sequence: master volume and the sound switch stay as set, so later
 * expectations depend on earlier lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/recording_audio_output.h"
#include "platform/audio/sound_service.h"
#include "platform/audio/sound_synth.h"

namespace ruvi {
namespace {

// Zero crossings per second: twice the frequency of a plain tone.
float Crossings(const PcmBuffer& pcm) {
    // Counts sign changes between neighbouring samples, with zero taken as positive. A 440 Hz sine
    // of half a second has about 440 of them, which gives about 880 per second.
    int n = 0;
    for (std::size_t i = 1; i < pcm.samples.size(); ++i) {
        if ((pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0)) ++n;
    }
    return static_cast<float>(n) / pcm.Seconds();
}

TEST(SoundSynth, EveryNamedSoundIsThereShortAndAudible) {
    const auto sounds = SoundSynth::GameSounds();
    for (const char* name : {"pull", "fish_catch_start", "fish_catch_finish", "fish_tap", "level_complete",
                             "text_bubble", "text_typing", "map_move", "click", "buy", "equip", "unequip",
                             "chest_open", "chest_object", "roulette_start", "roulette_finish", "celebrate"}) {
        auto it = sounds.find(name);
        // Fatal, since the lines below read through the iterator and must not do so at the end of
        // the map.
        ASSERT_NE(it, sounds.end()) << name;
        EXPECT_GT(it->second.Seconds(), 0.01f) << name;
        EXPECT_LT(it->second.Seconds(), 1.5f) << name;
        EXPECT_GT(it->second.Peak(), 0.05f) << name;
    }
    const PcmBuffer music = SoundSynth::MusicLoop();
    EXPECT_GT(music.Seconds(), 4.0f);
    EXPECT_LT(music.Peak(), 0.99f) << "the music does not clip";
}

TEST(Resample, PitchRaisesTheToneAndShortensTheSound) {
    const PcmBuffer tone = SoundSynth::ToPcm(SoundSynth::Tone(440, 0.5f, SoundSynth::Wave::Sine, 0.5f));
    const PcmBuffer up = Resample(tone, 1.5f);
    EXPECT_NEAR(up.Seconds(), tone.Seconds() / 1.5f, 0.001f);
    // Resampling keeps the number of crossings at about 440 but fits them into a third of a second
    // instead of half, so the rate goes from about 880 to 1320. The ratio is compared, so the
    // doubling in Crossings cancels out.
    EXPECT_NEAR(Crossings(up) / Crossings(tone), 1.5f, 0.05f);
    EXPECT_EQ(Resample(PcmBuffer{}, 2).samples.size(), 0u);
}

TEST(SoundService, VolumesPitchAndMusic) {
    RecordingAudioOutput out;
    SoundService sound(out);
    EXPECT_TRUE(sound.Play("fish_tap", 1.0f, 1.5f));
    EXPECT_TRUE(sound.Play("fish_tap", 1.0f, 1.0f));
    ASSERT_EQ(out.PlayedSounds().size(), 2u);
    EXPECT_LT(out.PlayedSounds()[0].seconds, out.PlayedSounds()[1].seconds) << "a higher pitch is shorter";

    sound.SetMasterVolume(0.5f);
    sound.Play("fish_catch_finish", 0.3f);
    // The play's own volume times the master volume: 0.3 * 0.5 = 0.15.
    EXPECT_NEAR(out.PlayedSounds().back().volume, 0.15f, 1e-6f);
    EXPECT_FALSE(sound.Play("no such sound"));
    sound.SetSoundOn(false);
    sound.Play("click");
    // Two fish_tap and one fish_catch_finish. Neither the unknown name nor the click made while
    // sound is off reaches the output.
    EXPECT_EQ(out.PlayedSounds().size(), 3u);
    EXPECT_EQ(out.PlayCount(), 3u);

    sound.SetMusicVolume(0.8f);
    // Sound is still switched off here, so this also shows that the switch does not hold back
    // music.
    sound.PlayMusic();
    EXPECT_TRUE(out.MusicPlaying());
    // The master volume set earlier applies to music too: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(out.MusicVolume(), 0.4f, 1e-6f);
    sound.StopMusic();
    EXPECT_FALSE(out.MusicPlaying());
}

TEST(RecordingAudioOutput, LongRunsKeepTheLatestPlaysAndTheCount) {
    RecordingAudioOutput out;
    auto sound = std::make_shared<const PcmBuffer>(SoundSynth::ToPcm(SoundSynth::Tone(440, 0.01f, SoundSynth::Wave::Sine, 1)));
    // The volume serves as a serial number, so the last entry can be told from the ones before it.
    // All plays share one buffer.
    for (std::size_t i = 0; i < RecordingAudioOutput::KEPT + 10; ++i) out.Play(sound, static_cast<float>(i));
    EXPECT_EQ(out.PlayCount(), RecordingAudioOutput::KEPT + 10);
    // An upper bound rather than an exact size: the output may drop old plays in larger batches,
    // as long as the newest one stays.
    EXPECT_LE(out.PlayedSounds().size(), RecordingAudioOutput::KEPT);
    EXPECT_EQ(out.PlayedSounds().back().volume, static_cast<float>(RecordingAudioOutput::KEPT + 9));
}

}  // namespace
}  // namespace ruvi
