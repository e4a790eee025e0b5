/*
 * Checks that a game recorded with --record can be played again with --replay and ends the same,
 * and that unusable recordings or data folders are refused. The Replay fixture writes an input
 * script, Record plays it into a folder while writing game.jsonl, and the tests then replay,
 * inspect or damage that file, so Record has to run first. Sameness is judged by the run's summary
 * without its wall time and by the output of `save show` without its folder. The last test skips
 * the command line and feeds a hand-built InputRecording to ReplayBackend.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/input_record.h"
#include "app/replay_backend.h"
#include "app/run_ruvi.h"
#include "platform/core/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/json_lines_reader.h"
#include "platform/services/manual_clock.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

using test::RunResult;
using test::RunRuvi;

// Drops everything from "wall time:" to the end, not just that line, so whatever is printed after
// it is not compared. A summary without it comes back unchanged.
std::string WithoutWallTime(std::string summary) {
    const auto at = summary.find("wall time:");
    return at == std::string::npos ? summary : summary.erase(at);
}

// What `ruvi save show` says of a data folder, less the line naming the folder.
std::string SaveOf(const fs::path& folder) {
    const RunResult shown = RunRuvi({"save", "show", "--data-dir", folder.string()});
    // EXPECT and not ASSERT: GoogleTest's fatal assertions need a function that returns void.
    EXPECT_EQ(shown.code, 0) << shown.err;
    std::string kept;
    for (const std::string& line : test::SplitLines(shown.out)) {
        if (line.find("\"dataFolder\"") == std::string::npos) kept += line + "\n";
    }
    return kept;
}

// Sweeps across the water, pauses once, presses a few keys and turns the wheel over the water: a
// game with catches and input of every kind but the window's.
std::string Script() {
    std::string script =
        "wait 1\nkey P\nwait 0.5\nkey P\nkey F1\nwait 0.5\nkey Escape\n"
        "wheel 540 1300 down 2\nwait 0.2\nwheel 540 1300 up 0.5\n";
    // Makes 17 swipes whose slope turns over: the first runs from (40, 900) to (1040, 1700), the
    // one at y = 1300 is level, and the last runs from (40, 1700) to (1040, 900).
    for (int y = 900; y <= 1700; y += 50) {
        script += "swipe 40 " + std::to_string(y) + " 1040 " + std::to_string(2600 - y) + " 10\nwait 0.3\n";
    }
    return script;
}

class Replay : public ::testing::Test {
protected:
    void SetUp() override { folder.Write("script.txt", Script()); }
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // Plays the script on `save`, recording it; the summary.
    std::string Record(const fs::path& save) {
        const RunResult run = RunRuvi({"--headless", "--seed", "11", "--script", Path("script.txt"), "--data-dir",
                                       save.string(), "--record", Path("game.jsonl")});
        EXPECT_EQ(run.code, 0) << run.err;
        return WithoutWallTime(run.out);
    }

    test::TempFolder folder;
};

TEST_F(Replay, ARecordedGameReplaysToTheSameSummaryAndTheSameSave) {
    const fs::path played = folder / "played";
    // A save with progress already in it: the recording carries it along.
    ASSERT_EQ(
        RunRuvi({"--headless", "--autoplay", "--seconds", "20", "--seed", "2", "--data-dir", played.string()}).code, 0);
    const std::string summary = Record(played);
    ASSERT_NE(summary.find("fish caught: "), std::string::npos);
    EXPECT_EQ(summary.find("fish caught: 0\n"), std::string::npos) << "the script catches fish\n" << summary;

    const fs::path replayed = folder / "replayed";
    // No --seed here: the recording's first line holds seed 11, and --replay together with --seed
    // is refused.
    const RunResult replay = RunRuvi({"--headless", "--replay", Path("game.jsonl"), "--data-dir", replayed.string()});
    ASSERT_EQ(replay.code, 0) << replay.err;
    EXPECT_EQ(WithoutWallTime(replay.out), summary);
    EXPECT_EQ(SaveOf(replayed), SaveOf(played));

    const auto lines = test::ReadJsonLines(folder / "game.jsonl");
    // At least the header, one frame and the closing line.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front()["seed"], 11);
    EXPECT_EQ(lines.front()["version"], RUVI_VERSION);
    EXPECT_TRUE(lines.back()["end"].get<bool>());
    int wheels = 0;
    for (const auto& line : lines) {
        // Lines without "events" count as having none, and each comparison adds 1 or 0. The
        // script's two wheel commands give the expected 2.
        for (const auto& event : line.value("events", nlohmann::json::array())) wheels += event["type"] == "wheel";
    }
    EXPECT_EQ(wheels, 2);
}

TEST_F(Replay, AReplayNeverPlaysOverAFolderThatHoldsSomething) {
    Record(folder / "played");
    const RunResult run =
        RunRuvi({"--headless", "--replay", Path("game.jsonl"), "--data-dir", (folder / "played").string()});
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("a replay plays on a new save"), std::string::npos) << run.err;
}

TEST_F(Replay, ABadRecordingNamesTheFileLineAndRule) {
    Record(folder / "played");
    std::vector<std::string> lines = test::SplitLines(folder.Read("game.jsonl"));
    const struct {
        std::size_t line;
        std::string text;
        const char* message;
    } cases[] = {
        {3, "{\"frame\":1,\"dt\":0.5,\"events\":[{\"type\":\"key\",\"key\":\"F13\"}]}", "\"F13\" is not a key"},
        {3, "{\"frame\":7,\"dt\":0.01}", "frame 7 comes where frame 1 belongs"},
        {3, "{\"frame\":1,\"dt\":-1}", "\"dt\" must be seconds from 0 to 1"},
        {3, "not json", "not JSON"},
        {1, "{\"recording\":\"something else\"}", "the first line must say"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> broken = lines;
        broken[c.line - 1] = c.text;
        std::ofstream out(folder / "broken.jsonl");
        for (const std::string& l : broken) out << l << "\n";
        // Closed by hand because the stream is still in scope: bytes left in its buffer would be
        // missing when RunRuvi reads the file.
        out.close();
        const RunResult run = RunRuvi({"--headless", "--replay", Path("broken.jsonl")});
        EXPECT_EQ(run.code, 2) << c.message;
        EXPECT_NE(run.err.find("broken.jsonl:" + std::to_string(c.line) + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace ruvi

namespace ruvi {
namespace {

// A recording made in a window twice the size plays its points where they were in the game view.
TEST(ReplayBackendTest, PointsOfAnotherWindowSizeLandOnTheSamePlaceOfTheView) {
    HeadlessOptions options;
    options.artDirectory = RUVI_SOURCE_DIR "/assets/art";
    HeadlessBackend backend(options);  // 540 x 960
    InputRecording recording;
    // Twice the backend's 540 x 960 each way, so the recorded press at (540, 1500) must arrive at
    // (270, 750).
    recording.header.width = 1080;
    recording.header.height = 1920;
    RecordedFrame frame;
    frame.dt = 0.02f;
    frame.size = std::pair{1080, 1920};
    frame.events.push_back(InputEvent::Pointer(InputEvent::Kind::PointerPress, {540, 1500}));
    frame.events.push_back(InputEvent::OfKey(InputEvent::Kind::KeyPress, Key::M));
    frame.events.push_back(InputEvent::OfWheel({0, -1.5f}));
    recording.frames.push_back(frame);
    ManualClock clock;
    const UtcTime start = clock.UtcNow();
    ReplayBackend replay(backend, recording, clock, false);
    Scene scene;
    scene.GetInput().BeginFrame();
    backend.Pointer().Press({5, 5});  // what a hand did meanwhile does not count
    ASSERT_TRUE(replay.PollEvents(scene));
    EXPECT_EQ(scene.GetInput().PointerPosition(), (Vec2{270, 750}));
    EXPECT_TRUE(scene.GetInput().KeyDown(Key::M));
    EXPECT_EQ(scene.GetInput().WheelTurn(), (Vec2{0, -1.5f})) << "notches are the same in a window of any size";
    EXPECT_FLOAT_EQ(replay.FrameTime(), 0.02f) << "the recorded step, not the backend's";
    // 0.02f is slightly below 0.02, about 0.01999999955, so cutting it to whole microseconds could
    // give 19999; the test wants exactly 20000.
    EXPECT_EQ(clock.UtcNow() - start, std::chrono::microseconds(20000)) << "the clock runs with the frames";
    // The recording holds one frame, so the second poll finds nothing left.
    scene.GetInput().BeginFrame();
    EXPECT_FALSE(replay.PollEvents(scene)) << "a headless replay ends with its recording";
}

}  // namespace
}  // namespace ruvi
