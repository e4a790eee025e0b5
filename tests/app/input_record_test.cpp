/*
 * Checks that recorded input survives the trip to a file and back, and that a damaged recording is
 * refused with a useful message. One test sends events through InputRecordWriter and compares what
 * ReadInputRecording returns; the others write the lines by hand. OLD_RECORDING serves both as a
 * file that must still be read and as the base into which bad events are spliced.
 */
#include "app/input_record.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/temp_folder.h"

namespace ruvi {
namespace {

TEST(InputRecording, ALineThatIsNotUsableJsonIsARecordErrorNamingTheLine) {
    // 1e400 is well-formed JSON but exceeds the largest double, about 1.8e308, so it needs a
    // refusal of its own. The brackets are balanced, so only their depth of 100000 is wrong.
    const struct {
        const char* name;
        std::string line;
        const char* says;
    } cases[] = {
        {"a number beyond a double", R"({"recording": 1e400})", "number overflow"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 64"},
        {"cut short", R"({"recording": )", "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        folder.Write("run.jsonl", c.line + "\n");
        try {
            ReadInputRecording(folder / "run.jsonl");
            ADD_FAILURE() << "read";
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("run.jsonl"), std::string::npos) << e.what();
        }
    }
}

// The header and frame lines of a recording made before the wheel was recorded.
constexpr const char* OLD_RECORDING =
    R"({"recording":"ruvi input","version":"0.1.0","seed":7,"window":[540,960],"lang":"","start":"2026-01-01T00:00:00Z","save":null})"
    "\n"
    R"({"frame":0,"dt":0.016666668,"size":[540,960],"events":[{"type":"press","x":270,"y":800}]})"
    "\n"
    R"({"frame":1,"dt":0.016666668,"events":[{"type":"release","x":270,"y":800},{"type":"key","key":"P"}]})"
    "\n"
    R"({"end":true,"frames":2,"quit":true})"
    "\n";

TEST(InputRecording, WheelTurnsReadBackAsWrittenBesideTheOtherEvents) {
    test::TempFolder folder;
    RecordHeader header;
    header.version = "test";
    header.width = 540;
    header.height = 960;
    RecordedFrame frame;
    // The third event has fractions on both axes. 0.25 and 0.375 are exact in binary, so the plain
    // equality checks below hold after the trip through decimal text.
    frame.events = {InputEvent::Pointer(InputEvent::Kind::PointerMove, {270, 600}), InputEvent::OfWheel({0, -1}),
                    InputEvent::OfWheel({0.25f, 0.375f}), InputEvent::OfKey(InputEvent::Kind::KeyPress, Key::M)};
    {
        // The writer lives in its own block so that it is destroyed before the file is read back.
        InputRecordWriter writer(folder / "run.jsonl", header);
        writer.WriteFrame(frame);
        writer.WriteEnd(1, true);
    }
    // Both axes are written even when one is zero, which the reader relies on: it refuses a wheel
    // event that lacks either.
    EXPECT_NE(folder.Read("run.jsonl").find(R"({"type":"wheel","dx":0.0,"dy":-1.0})"), std::string::npos)
        << folder.Read("run.jsonl");
    const InputRecording read = ReadInputRecording(folder / "run.jsonl");
    ASSERT_EQ(read.frames.size(), 1u);
    const std::vector<InputEvent>& events = read.frames[0].events;
    // ASSERT, since the loop below indexes both lists by the same number and would run past the
    // shorter one.
    ASSERT_EQ(events.size(), frame.events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, frame.events[i].kind);
        EXPECT_EQ(events[i].position, frame.events[i].position);
        EXPECT_EQ(events[i].wheel, frame.events[i].wheel) << "a touchpad's fractions are kept";
    }
}

TEST(InputRecording, ARecordingFromBeforeTheWheelStillReads) {
    test::TempFolder folder;
    folder.Write("old.jsonl", OLD_RECORDING);
    const InputRecording read = ReadInputRecording(folder / "old.jsonl");
    // The file has four lines, but the header and the end line are not frames, which leaves two.
    ASSERT_EQ(read.frames.size(), 2u);
    EXPECT_EQ(read.frames[1].events.size(), 2u);
    EXPECT_TRUE(read.quit);
}

TEST(InputRecording, ABadWheelOrPointerEventNamesTheLineAndTheRule) {
    // A missing axis is an error and is not taken as zero. The type "whee1" ends in the digit one.
    // 1e300 is too large for a float while -3e38 would fit, yet both must get the same message
    // about the pixel range.
    const struct {
        const char* event;
        const char* says;
    } cases[] = {
        {R"({"type":"wheel","dx":0})", R"("dy" is missing)"},
        {R"({"type":"wheel","dy":-1})", R"("dx" is missing)"},
        {R"({"type":"wheel","dx":0,"dy":"down"})", R"("dy" must be a number)"},
        {R"({"type":"wheel","dx":0,"dy":1e9})", "must be wheel notches from -1000 to 1000"},
        {R"({"type":"whee1","dx":0,"dy":1})", "is not an event type (press, move, release, wheel,"},
        {R"({"type":"press","x":1e300,"y":5})", R"("x" and "y" must be pixels from -1000000 to 1000000)"},
        {R"({"type":"move","x":270,"y":-3e38})", R"("x" and "y" must be pixels from -1000000 to 1000000)"},
        {R"({"type":"release","y":5})", R"("x" is missing)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        test::TempFolder folder;
        std::string text = OLD_RECORDING;
        const std::string key = R"({"type":"key","key":"P"})";
        text.replace(text.find(key), key.size(), c.event);
        folder.Write("run.jsonl", text);
        try {
            ReadInputRecording(folder / "run.jsonl");
            ADD_FAILURE() << "read";
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find("run.jsonl:3: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace ruvi
