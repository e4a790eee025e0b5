/*
 * Builds sounds as lists of float samples and turns them into 16-bit PCM as the last step. Sweep
 * and Noise each make one part, MixInto lays parts over each other at a start time, and ToPcm
 * squeezes the sum into range, so parts may add up past 1 on the way. GameSounds and MusicLoop are
 * recipes on top of these. The functions share no changing state, which lets SoundService run both
 * recipes on threads of their own, and fixed noise seeds give the same bursts each time.
 */
#include "platform/audio/sound_synth.h"

#include <algorithm>
#include <cmath>

namespace ruvi {

namespace {

constexpr float PI = 3.14159265358979323846f;
constexpr float RATE = static_cast<float>(PcmBuffer::SAMPLE_RATE);

// `phase` counts whole cycles, not radians; only its fraction matters, so 2.25 reads the wave a
// quarter of the way in.
float Oscillator(SoundSynth::Wave wave, float phase) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case SoundSynth::Wave::Sine: return std::sin(2 * PI * p);
        // Sine starts at 0, but the triangle starts at its peak (p = 0 gives 1, p = 0.5 gives -1),
        // so it relies on Sweep's fade-in to begin without a click.
        case SoundSynth::Wave::Triangle: return 4 * std::fabs(p - 0.5f) - 1;
        case SoundSynth::Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
        case SoundSynth::Wave::Saw: return 0.7f * (2 * p - 1);
    }
    return 0;
}

// Rounds down, and a negative time counts as 0: half a second is 22050 samples.
std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(std::max(seconds, 0.0f) * RATE); }

// A note of the music: a soft tone with a slow fade.
void Note(std::vector<float>& into, float hz, float at, float length, float volume) {
    SoundSynth::MixInto(into, SoundSynth::Tone(hz, length, SoundSynth::Wave::Sine, volume), at);
    // A faint overtone one octave up, at 15% of the volume, that ends before the main tone does.
    SoundSynth::MixInto(into, SoundSynth::Tone(hz * 2, length * 0.6f, SoundSynth::Wave::Triangle, volume * 0.15f), at);
}

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 and 57 gives 220.
float Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

}  // namespace

std::vector<float> SoundSynth::Sweep(float fromHz, float toHz, float seconds, Wave wave, float volume) {
    const std::size_t n = SampleCount(seconds);
    std::vector<float> out(n);
    // 5 ms, about 220 samples.
    const float attack = 0.005f * RATE;
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(n, 1));
        const float hz = fromHz + (toHz - fromHz) * t;
        // Adding up each sample's share of a cycle keeps the wave unbroken while the pitch glides;
        // computing hz * time afresh would bend the pitch wrongly. The sum is a double so that
        // small steps don't get lost in long tones.
        phase += hz / RATE;
        const float fadeIn = std::min(1.0f, static_cast<float>(i) / attack);
        // The fade follows the share of the length played, not seconds, so a longer tone fades
        // more slowly. Halfway it is exp(-2) * 0.5, about 0.07; the second factor brings the end
        // down to almost nothing.
        const float fadeOut = std::exp(-4.0f * t) * (1.0f - t);
        out[i] = Oscillator(wave, static_cast<float>(phase)) * volume * fadeIn * fadeOut;
    }
    return out;
}

std::vector<float> SoundSynth::Noise(float seconds, float volume, float smoothing, std::uint32_t seed) {
    const std::size_t n = SampleCount(seconds);
    std::vector<float> out(n);
    // The xorshift steps below would stay at 0 for ever if they started there, so seed 0 becomes
    // 1.
    std::uint32_t state = seed ? seed : 1;
    float smooth = 0;
    for (std::size_t i = 0; i < n; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state) / 4294967295.0f * 2 - 1;
        // A running average that holds back fast changes. `smoothing` has to stay below 1: at 1 no
        // new noise gets in and the burst is silent.
        smooth = smooth * smoothing + white * (1 - smoothing);
        const float t = static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(n, 1));
        // Averaging makes the noise quieter, so the last factor lifts it again: smoothing 0.8
        // gives 1 / (1 - 0.72), about 3.6.
        out[i] = smooth * volume * (1 - t) * (1 - t) * (smoothing > 0 ? 1.0f / (1.0f - smoothing * 0.9f) : 1.0f);
    }
    return out;
}

// A gap between the old end and the start is filled with silence. `part` must be a different
// vector from `into`, as growing one would change the other.
void SoundSynth::MixInto(std::vector<float>& into, const std::vector<float>& part, float atSeconds) {
    const std::size_t start = SampleCount(atSeconds);
    if (into.size() < start + part.size()) into.resize(start + part.size());
    for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += part[i];
}

PcmBuffer SoundSynth::ToPcm(const std::vector<float>& signal) {
    PcmBuffer pcm;
    pcm.samples.reserve(signal.size());
    for (float s : signal) {
        // Soft clip keeps stacked parts from cracking.
        const float v = std::tanh(s);
        // tanh stays within -1 to 1, so the result stays within 32000 either way and fits 16 bits.
        // A signal of 1 becomes about 24371.
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(v * 32000.0f)));
    }
    return pcm;
}

// "music" is not among these: SoundService registers MusicLoop's result under that name.
std::map<std::string, PcmBuffer> SoundSynth::GameSounds() {
    using W = Wave;
    std::map<std::string, PcmBuffer> out;
    auto put = [&](const char* name, const std::vector<float>& s) { out[name] = ToPcm(s); };
    // Notes start `each` seconds apart whatever their length, so they can overlap: in
    // "fish_catch_finish" the first lasts 0.12 s and the second starts at 0.1 s.
    auto sequence = [](std::initializer_list<std::pair<float, float>> notes, float each, W wave, float volume) {
        std::vector<float> s;
        float at = 0;
        for (auto [hz, length] : notes) {
            MixInto(s, Tone(hz, length, wave, volume), at);
            at += each;
        }
        return s;
    };

    std::vector<float> pull = Sweep(320, 110, 0.4f, W::Saw, 0.5f);
    MixInto(pull, Noise(0.25f, 0.3f, 0.8f, 7), 0);
    put("pull", pull);
    put("fish_catch_start", Sweep(500, 1300, 0.18f, W::Sine, 0.8f));
    put("fish_catch_finish", sequence({{660, 0.12f}, {880, 0.2f}}, 0.1f, W::Triangle, 0.8f));
    std::vector<float> tap = Tone(950, 0.06f, W::Sine, 0.7f);
    MixInto(tap, Noise(0.03f, 0.4f, 0.3f, 11), 0);
    put("fish_tap", tap);
    put("level_complete", sequence({{Midi(72), 0.2f}, {Midi(76), 0.2f}, {Midi(79), 0.2f}, {Midi(84), 0.5f}}, 0.13f,
                                   W::Triangle, 0.7f));
    put("text_bubble", Sweep(420, 820, 0.09f, W::Sine, 0.7f));
    std::vector<float> typing = Noise(0.02f, 0.5f, 0.2f, 3);
    MixInto(typing, Tone(1500, 0.015f, W::Square, 0.2f), 0);
    put("text_typing", typing);
    put("map_move", Sweep(220, 440, 0.3f, W::Triangle, 0.7f));
    put("click", Tone(1200, 0.035f, W::Square, 0.5f));
    put("buy", sequence({{Midi(88), 0.08f}, {Midi(95), 0.25f}}, 0.07f, W::Square, 0.45f));
    put("equip", Sweep(300, 620, 0.12f, W::Square, 0.45f));
    put("unequip", Sweep(620, 300, 0.12f, W::Square, 0.45f));
    std::vector<float> chest = Noise(0.12f, 0.5f, 0.6f, 5);
    // Starting 0.05 s in, the sweep outlasts the noise and stretches the sound to 0.4 s.
    MixInto(chest, Sweep(200, 900, 0.35f, W::Triangle, 0.6f), 0.05f);
    put("chest_open", chest);
    put("chest_object", sequence({{Midi(84), 0.15f}, {Midi(91), 0.3f}}, 0.1f, W::Sine, 0.8f));
    put("celebrate", sequence({{Midi(76), 0.1f}, {Midi(79), 0.1f}, {Midi(84), 0.1f}, {Midi(88), 0.4f}}, 0.08f,
                              W::Triangle, 0.7f));
    put("roulette_start", Sweep(300, 1200, 0.45f, W::Triangle, 0.6f));
    put("roulette_finish", sequence({{Midi(79), 0.12f}, {Midi(83), 0.12f}, {Midi(86), 0.45f}}, 0.1f, W::Triangle, 0.7f));
    return out;
}

PcmBuffer SoundSynth::MusicLoop() {
    // Eight seconds at 90 beats a minute in C major pentatonic: a slow melody over two chords.
    const float beat = 60.0f / 90.0f;
    const int melody[] = {72, 74, 76, 79, 76, 74, 72, 69, 67, 69, 72, 74};
    std::vector<float> music(SampleCount(12 * beat));
    // Each note lasts 1.4 beats and so rings into the next one.
    for (int i = 0; i < 12; ++i) Note(music, Midi(melody[i]), static_cast<float>(i) * beat, beat * 1.4f, 0.18f);
    for (int bar = 0; bar < 3; ++bar) {
        // Each chord is a root with its fifth and octave; the middle bar moves the root from 48 to
        // 57.
        const int root = bar == 1 ? 57 : 48;
        for (int n : {0, 7, 12}) Note(music, Midi(root + n), static_cast<float>(bar * 4) * beat, beat * 3.8f, 0.07f);
    }
    // The last melody note starts at beat 11 and runs to 12.4, which has grown the buffer past the
    // loop's end.
    music.resize(SampleCount(12 * beat));  // exact loop length: tails are cut, not wrapped
    return ToPcm(music);
}

}  // namespace ruvi
