/*
 * Checks the samples AudioMixer produces, compared exactly, and how it holds its voices and
 * buffers. Most behaviour is covered by a table of cases: each step acts on the mixer and then
 * mixes some frames, and the frames of all steps are joined and compared. Separate tests show that
 * the result does not depend on how many frames are asked for at once, and at which call a
 * finished or replaced buffer is let go.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ruvi {
namespace {

using Samples = std::vector<std::int16_t>;

std::shared_ptr<const PcmBuffer> Pcm(Samples samples) {
    PcmBuffer pcm;
    pcm.samples = std::move(samples);
    return std::make_shared<const PcmBuffer>(std::move(pcm));
}

// `frames` frames of the mix, one sample per frame: both channels must carry the same.
Samples MixMono(AudioMixer& mixer, std::size_t frames) {
    // Filled with 777 so that a frame Mix leaves untouched, or adds to instead of overwriting,
    // shows up as a wrong sample.
    Samples stereo(frames * AudioMixer::CHANNELS, 777);
    mixer.Mix(stereo.data(), frames);
    Samples mono;
    for (std::size_t i = 0; i < frames; ++i) {
        // The pairing by 2 * i relies on two interleaved channels per frame.
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "frame " << i;
        mono.push_back(stereo[2 * i]);
    }
    return mono;
}

// Something done to the mixer, then so many frames mixed.
struct Step {
    std::function<void(AudioMixer&)> act;
    std::size_t frames;
};

// The expected samples cover every step, while the two counts are read once, after the last step.
struct MixCase {
    const char* name;
    std::vector<Step> steps;
    Samples heard;  // every step's frames, one after the other
    int soundsAfter;
    bool musicAfter;
};

void PlayEach(AudioMixer& mixer, const std::vector<Samples>& sounds, float volume = 1) {
    // Each sound is expected to find a free voice; a refusal fails the case.
    for (const Samples& s : sounds) EXPECT_TRUE(mixer.Play(Pcm(s), volume));
}

TEST(AudioMixer, MixesWhatPlays) {
    const auto music = Pcm({1, 2, 3});
    const MixCase cases[] = {
        {"nothing playing is silence", {{[](AudioMixer&) {}, 3}}, {0, 0, 0}, 0, false},
        {"two sounds add up",
         {{[](AudioMixer& m) {
               // 100 + 10 = 110 and 200 - 20 = 180; then the shorter sound has ended, 300 is heard
               // alone, and the fourth frame is silent.
               PlayEach(m, {{100, 200, 300}, {10, -20}});
           },
           4}},
         {110, 180, 300, 0},
         0,
         false},
        {"sums above the range are clamped",
         {{[](AudioMixer& m) {
               // 40000 and 32768 are both held to 32767, while 20000 - 1000 = 19000 is in range
               // and stays exact.
               PlayEach(m, {{30000, 32767, 20000}, {10000, 1, -1000}});
           },
           3}},
         {32767, 32767, 19000},
         0,
         false},
        {"sums below the range are clamped",
         {{[](AudioMixer& m) {
               // -40000 and -32769 are both held to -32768 instead of wrapping round to positive
               // values.
               PlayEach(m, {{-30000, -32768}, {-10000, -1}});
           },
           2}},
         {-32768, -32768},
         0,
         false},
        {"a sound plays at its volume",
         {{[](AudioMixer& m) {
               // 3 * 0.5 = 1.5 is heard as 2, so a scaled sample is rounded and not cut off.
               PlayEach(m, {{1000, -1000, 3}}, 0.5f);
           },
           3}},
         {500, -500, 2},
         0,
         false},
        {"volume is held to 0..1",
         {{[](AudioMixer& m) { PlayEach(m, {{1000}}, 3.0f); }, 1},
          {[](AudioMixer& m) { PlayEach(m, {{1000}}, -1.0f); }, 1}},
         {1000, 0},
         0,
         false},
        {"a sound still playing keeps its voice",
         {{[](AudioMixer& m) {
               // Two of its three frames are mixed, so the sound still counts as playing.
               PlayEach(m, {{5, 5, 5}});
           },
           2}},
         {5, 5},
         1,
         false},
        {"a sound that ended frees its voice",
         {{[](AudioMixer& m) {
               PlayEach(m, {{5, 5}});
           },
           2},
          {[](AudioMixer&) {}, 2}},
         {5, 5, 0, 0},
         0,
         false},
        {"an empty sound takes no voice", {{[](AudioMixer& m) { EXPECT_TRUE(m.Play(Pcm({}), 1)); }, 1}}, {0}, 0, false},
        {"the music loops across its end",
         {{[&](AudioMixer& m) { m.PlayMusic(music, 1); }, 7}},
         {1, 2, 3, 1, 2, 3, 1},
         0,
         true},
        {"the music goes on from where it was",
         {{[&](AudioMixer& m) { m.PlayMusic(music, 1); }, 2}, {[](AudioMixer&) {}, 3}},
         {1, 2, 3, 1, 2},
         0,
         true},
        {"the music's volume changes as it plays",
         {{[](AudioMixer& m) { m.PlayMusic(Pcm({100}), 1); }, 2}, {[](AudioMixer& m) { m.SetMusicVolume(0.25f); }, 2}},
         {100, 100, 25, 25},
         0,
         true},
        {"new music replaces the old from its start",
         {{[&](AudioMixer& m) { m.PlayMusic(music, 1); }, 2},
          {[](AudioMixer& m) {
               // 50 and 60 at half volume give 25 and 30, and the third frame is 25 again because
               // the new music loops too.
               m.PlayMusic(Pcm({50, 60}), 0.5f);
           },
           3}},
         {1, 2, 25, 30, 25},
         0,
         true},
        {"stopped music is silent",
         {{[&](AudioMixer& m) { m.PlayMusic(music, 1); }, 1}, {[](AudioMixer& m) { m.StopMusic(); }, 2}},
         {1, 0, 0},
         0,
         false},
        {"music and sounds add up",
         {{[&](AudioMixer& m) {
               // 1 + 10 and 2 + 10, then the music alone: 3, and 1 after it starts over.
               m.PlayMusic(music, 1);
               PlayEach(m, {{10, 10}});
           },
           4}},
         {11, 12, 3, 1},
         0,
         true},
        {"with every voice busy a new sound is skipped",
         {{[](AudioMixer& m) {
               // The loop starts at 1 because sounds may take all voices but one; the music still
               // finds room after a sound was refused. The expected 1023 is 1000 from the music
               // plus 23 sounds of 1, so it is tied to VOICES being 24 and must change with it.
               for (int i = 1; i < AudioMixer::VOICES; ++i) EXPECT_TRUE(m.Play(Pcm({1, 1}), 1));
               EXPECT_FALSE(m.Play(Pcm({100, 100}), 1));
               m.PlayMusic(Pcm({1000}), 1);
           },
           1},
          {[](AudioMixer& m) { EXPECT_FALSE(m.Play(Pcm({100}), 1)); }, 1}},
         {1023, 1023},
         0,
         true},
        {"a voice freed by a sound's end takes the next",
         {{[](AudioMixer& m) {
               // The 23 sounds end within the first frame, and the next step's sound gets a voice
               // without a call to ReleaseFinished in between.
               for (int i = 1; i < AudioMixer::VOICES; ++i) EXPECT_TRUE(m.Play(Pcm({1}), 1));
           },
           1},
          {[](AudioMixer& m) { EXPECT_TRUE(m.Play(Pcm({100}), 1)); }, 1}},
         {23, 100},
         0,
         false},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh mixer for each case, so no voice or music carries over from the one before.
        AudioMixer mixer;
        Samples heard;
        for (const Step& step : c.steps) {
            step.act(mixer);
            const Samples part = MixMono(mixer, step.frames);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(mixer.SoundsPlaying(), c.soundsAfter);
        EXPECT_EQ(mixer.MusicPlaying(), c.musicAfter);
    }
}

// The mixer sums in blocks: a long mix must sound the same as one frame at a time.
TEST(AudioMixer, ALongMixMatchesFrameByFrame) {
    // The lengths 301 and 777 make the music wrap three times and the sound end midway through the
    // 1000 frames.
    Samples music(301), sound(777);
    // The index is unsigned, so the subtraction wraps for small i, and the cast to 16 bits brings
    // back the negative value: -1000 for i = 0.
    for (std::size_t i = 0; i < music.size(); ++i) music[i] = static_cast<std::int16_t>(i * 7 - 1000);
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<std::int16_t>(i % 50 * 400);
    AudioMixer whole, single;
    for (AudioMixer* m : {&whole, &single}) {
        m->PlayMusic(Pcm(music), 0.75f);
        m->Play(Pcm(sound), 0.5f);
    }
    const Samples all = MixMono(whole, 1000);
    Samples stepwise;
    for (int i = 0; i < 1000; ++i) stepwise.push_back(MixMono(single, 1)[0]);
    EXPECT_EQ(all, stepwise);
    // Frame 301 is the first sample of the music again, -1000 * 0.75 = -750, plus sound sample
    // 301, which is 301 % 50 * 400 = 400 at half volume: -550 in all.
    EXPECT_EQ(all[301], -1000 * 3 / 4 + 400 / 2) << "the music starts over under the sound";
    EXPECT_EQ(whole.SoundsPlaying(), 0);
}

TEST(AudioMixer, HoldsBuffersWhilePlayingAndLetsThemGoAfter) {
    AudioMixer mixer;
    auto sound = Pcm({1, 2});
    auto music = Pcm({3});
    // Weak pointers watch the buffers without keeping them alive. Once the test drops its own
    // pointers below, the mixer is the sole owner.
    const std::weak_ptr<const PcmBuffer> soundLeft = sound, musicLeft = music;
    mixer.Play(sound, 1);
    mixer.PlayMusic(music, 1);
    sound.reset();
    music.reset();
    MixMono(mixer, 1);
    // One of the sound's two frames has been mixed, so there is nothing finished to release yet.
    mixer.ReleaseFinished();
    EXPECT_FALSE(soundLeft.expired()) << "still playing";
    MixMono(mixer, 1);
    EXPECT_FALSE(soundLeft.expired()) << "let go on the caller's thread, not while mixing";
    // The sound's last frame was mixed above; this call is what gives up the mixer's hold on the
    // buffer. The music loops and so is kept.
    mixer.ReleaseFinished();
    EXPECT_TRUE(soundLeft.expired());
    EXPECT_FALSE(musicLeft.expired());
    mixer.PlayMusic(Pcm({4}), 1);
    EXPECT_TRUE(musicLeft.expired()) << "replaced music is let go";
}

}  // namespace
}  // namespace ruvi
