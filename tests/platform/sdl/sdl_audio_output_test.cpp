/*
 * Plays sounds through SdlAudioOutput and checks what reaches the device, or the record it keeps
 * when there is none. SDL's driver is picked through environment variables, which have to be set
 * before the output opens its device in Update. With the disk driver the mixed samples land in a
 * file that is polled until the expected sound appears. With an unknown driver the calls are
 * looked up in Recorded.
 */
#include "platform/sdl/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/pcm_buffer.h"
#include "platform/log_capture.h"
#include "platform/scoped_env.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

using test::ScopedEnv;

// A square wave: 50 samples at 8000, then 50 at -8000, and so on. Every sample has full size, so
// any stretch of it shows the volume: at 0.5 the loudest is 4000.
std::shared_ptr<const PcmBuffer> Tone() {
    PcmBuffer pcm;
    pcm.samples.resize(PcmBuffer::SAMPLE_RATE / 2);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = (i / 50) % 2 == 0 ? 8000 : -8000;
    return std::make_shared<const PcmBuffer>(std::move(pcm));
}

// The 16-bit samples SDL's disk driver has written so far.
std::vector<std::int16_t> Written(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The driver may be in the middle of writing, so an odd last byte is dropped. A file that
    // isn't there yet gives no samples.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Waits (a few seconds at most) until what the driver wrote satisfies `done`.
template <class Done>
bool WaitForFile(const std::filesystem::path& file, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done(Written(file))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

int Loudest(const std::vector<std::int16_t>& samples) {
    int loudest = 0;
    // Widened to int first, since the size of -32768 doesn't fit in 16 bits.
    for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

// SDL's "disk" driver is a real device that writes the mixed output to a file.
TEST(SdlAudioOutput, PlaysThroughARealDevice) {
    const struct {
        const char* name;
        void (*act)(SdlAudioOutput&);
        int loudest;  // the tone's size at the volume asked for
    } cases[] = {
        {"a sound after the device opened",
         [](SdlAudioOutput& out) {
             out.Update();
             out.Play(Tone(), 1);
         },
         8000},
        {"music asked for before the device opened",
         [](SdlAudioOutput& out) {
             // The device isn't open yet, so the output has to remember the music and its volume
             // until Update.
             out.PlayMusic(Tone(), 0.5f);
             out.Update();
         },
         4000},
        {"nothing played", [](SdlAudioOutput& out) { out.Update(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder folder;
        const auto file = folder / "mix.raw";
        const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        const ScopedEnv path("SDL_DISKAUDIOFILE", file.string().c_str());
        // Declared last so that it is destroyed first, before the variables and the folder holding
        // the file it writes to.
        SdlAudioOutput out;
        c.act(out);
        ASSERT_TRUE(out.HasDevice());
        // With a device open, nothing goes to the record.
        EXPECT_EQ(out.Recorded().PlayCount(), 0u);
        // Until the sound is there, or (for silence) a few of the device's buffers.
        EXPECT_TRUE(WaitForFile(
            file, [&](const auto& s) { return c.loudest > 0 ? Loudest(s) > 0 : s.size() >= 4 * 2 * 1024; }));
        EXPECT_EQ(Loudest(Written(file)), c.loudest);
    }
}

TEST(SdlAudioOutput, WithoutADeviceRecordsTheSoundsAndSaysSoOnce) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const test::LogCapture log;
    SdlAudioOutput out;
    out.Update();
    // The second update must not log the missing device again.
    out.Update();
    EXPECT_FALSE(out.HasDevice());
    EXPECT_EQ(log.Count("no audio device"), 1) << log.Text();
    out.Play(Tone(), 0.5f);
    out.PlayMusic(Tone(), 0.25f);
    // Music is recorded apart from sounds, so only the Play call counts here.
    EXPECT_EQ(out.Recorded().PlayCount(), 1u);
    EXPECT_TRUE(out.Recorded().MusicPlaying());
    EXPECT_FLOAT_EQ(out.Recorded().MusicVolume(), 0.25f);
}

}  // namespace
}  // namespace ruvi
