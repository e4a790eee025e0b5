// Recordings and scripts that were never written by the game: each is refused at the line where
// it goes wrong, with a message naming the file, the line and the rule in printable text only,
// and a file larger than its cap is refused before it is read.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_script.h"
#include "app/input_record.h"
#include "app/run_ruvi.h"
#include "platform/stores/input_limits.h"
#include "platform/stores/plain_text.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

constexpr const char* HEADER =
    R"({"recording":"ruvi input","version":"0.1.0","seed":7,"window":[540,960],"lang":"","start":"2026-01-01T00:00:00Z","save":null})";

// One input and the refusal it must get. `text` is a std::string because several cases hold NUL
// bytes, at which a C string would end.
struct HostileCase {
    const char* name;
    std::string text;
    const char* says;  // the rule, after "FILE:LINE: " (or "FILE: " when `line` is 0)
    int line;
};

// No byte of `message` that a terminal would take for anything but text.
bool Printable(const std::string& message) {
    // Splits at newlines and tests each piece, so a newline itself never counts against the
    // message. When no newline is left, find gives npos and min turns it into the size: for
    // "ab\ncd" the pieces are 0 to 2 and 3 to 5, then start becomes 6 and the loop ends. An empty
    // message passes.
    for (std::size_t start = 0; start < message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        if (FirstNonTextByte(std::string_view(message).substr(start, end - start)) != std::string::npos) return false;
        start = end + 1;
    }
    return true;
}

// What a refusal must look like whatever the input held.
void ExpectCleanRefusal(const std::string& message, const std::string& file, const HostileCase& c) {
    const std::string place = c.line > 0 ? file + ":" + std::to_string(c.line) + ": " : file + ": ";
    EXPECT_EQ(message.find(place), 0u) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_TRUE(Printable(message)) << "raw bytes in: " << PrintableExcerpt(message, 400);
    // Some inputs hold 100000 characters or more on one line, so a message that echoed the whole
    // line would break this bound. The failure text goes through PrintableExcerpt for the same
    // reason, and to keep raw bytes out of the test's own output.
    EXPECT_LT(message.size(), 1000u) << PrintableExcerpt(message, 400);
}

// Each case written as `name` in a fresh folder and read by `read`, which must refuse it with an
// `Error`.
template <typename Error, typename Read>
void ExpectEachRefused(const std::string& name, const std::vector<HostileCase>& cases, Read read) {
    // One folder and one file name serve all cases, each overwriting the one before. `Error`
    // appears in no parameter, so a call has to name it, as in ExpectEachRefused<RecordError>,
    // while `Read` is deduced.
    const test::TempFolder folder;
    const fs::path file = folder / name;
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write(name, c.text);
        try {
            read(file);
            ADD_FAILURE() << "read";
        } catch (const Error& e) {
            // Only an `Error` is caught here. An exception of an unrelated type leaves the loop
            // and fails the test, so the cases after it are not tried.
            ExpectCleanRefusal(e.what(), file.string(), c);
        }
    }
}

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(HostileRecording, IsRefusedAtItsLineWithAPrintableMessage) {
    // The length of 20 is spelled out because the literal holds NUL bytes, and without it the
    // string would stop at the first one. The literal is split after \x7f because E is a hex digit
    // and would otherwise be taken into the escape.
    const std::string elf(
        "\x7f"
        "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
        20);
    // Several inputs sit just past a limit. The long line is one byte over its cap, and the frame
    // number is 2^64 - 1. The window width 4294967836 is 2^32 + 540, which would pass as 540 if it
    // were cut to 32 bits before the range check. In the NUL case 14 characters open the string
    // and "ruvi" fills columns 15 to 18, so the NUL is at column 19.
    ExpectEachRefused<RecordError>(
        "run.jsonl",
        {
            {"an empty file", "", "the recording is empty", 0},
            {"blank lines", "\n\n\n   \n", "the first line must be the recording's header", 1},
            {"a blank line before the header", Lines({"", HEADER}), "found a blank line", 1},
            {"a program", elf + "\n" + elf, "not plain text (byte 0x7f at column 1)", 1},
            {"a terminal escape", Lines({HEADER, "{\"frame\":0,\"dt\":0.01}\x1b[2J"}), "not plain text (byte 0x1b", 2},
            {"a NUL inside the header", std::string("{\"recording\":\"ruvi\0input\"}\n", 27), "byte 0x00 at column 19",
             1},
            {"bytes that are not UTF-8", Lines({HEADER, "{\"frame\":0,\"dt\":0.01,\"x\":\"\xff\xfe\"}"}), "byte 0xff",
             2},
            {"a line past its cap", Lines({HEADER, std::string(input_limits::MAX_RECORDING_LINE_BYTES + 1, ' ')}),
             "longer than its cap of 5 MiB", 2},
            {"a long string cut short", Lines({HEADER, "{\"frame\":0,\"x\":\"" + std::string(100000, 'a')}), "not JSON",
             2},
            {"a window past any screen",
             Lines(
                 {R"({"recording":"ruvi input","version":"","seed":7,"window":[4294967836,960],"lang":"","start":""})"}),
             "\"window\" must be [width, height] in pixels from 1 to 32768", 1},
            {"a size past any screen", Lines({HEADER, R"({"frame":0,"dt":0.01,"size":[540,1e9]})"}), "\"size\" must be",
             2},
            {"a negative seed",
             Lines({R"({"recording":"ruvi input","version":"","seed":-1,"window":[540,960],"lang":"","start":""})"}),
             "\"seed\" must be a whole number from 0", 1},
            {"a frame number past int64", Lines({HEADER, R"({"frame":18446744073709551615,"dt":0.01})"}),
             "\"frame\" must be a whole number", 2},
            {"an event that is not an object", Lines({HEADER, R"({"frame":0,"dt":0.01,"events":[7]})"}),
             "every event must be an object", 2},
            {"a line after the end",
             Lines({HEADER, R"({"end":true,"frames":0,"quit":false})", R"({"frame":0,"dt":0.01})"}),
             "nothing may follow the end line", 3},
        },
        ReadInputRecording);
}

TEST(HostileRecording, AFileLargerThanItsCapIsRefusedUnread) {
    const test::TempFolder folder;
    const fs::path file = folder / "huge.jsonl";
    folder.Write("huge.jsonl", "");
    // One byte over the cap, and all of it zeros. Had the file been read, the refusal would
    // complain of a 0x00 byte instead of the size, so the message checked below also shows that
    // the size came first.
    fs::resize_file(file, input_limits::MAX_RECORDING_BYTES + 1);  // sparse: nothing is written
    try {
        ReadInputRecording(file);
        ADD_FAILURE() << "read";
    } catch (const RecordError& e) {
        ExpectCleanRefusal(e.what(), file.string(), {"", "", "larger than its cap of 64 MiB; it is not read", 0});
    }
}

TEST(HostileRecording, TheWriterEndsARecordingAtTheReadersCap) {
    const test::TempFolder folder;
    RecordHeader header;
    header.width = 540;
    header.height = 960;
    RecordedFrame frame;
    frame.events.push_back(InputEvent::OfWheel({0.125f, -0.375f}));
    // A small cap stands for the real one, which hours of play reach.
    constexpr std::size_t CAP = 64 * 1024;
    // 65536 / 40 + 100 makes 1738 frames. The wheel event alone takes 39 characters, so each line
    // is longer than 40 bytes and the frames together come to more than CAP.
    const int frames = static_cast<int>(CAP / 40) + 100;
    {
        // The inner block destroys the writer before the file is measured and read.
        InputRecordWriter writer(folder / "long.jsonl", header, CAP);
        for (int i = 0; i < frames; ++i) {
            frame.frame = i;
            writer.WriteFrame(frame);
        }
        writer.WriteEnd(frames, true);
    }
    EXPECT_LE(fs::file_size(folder / "long.jsonl"), CAP);
    EXPECT_GT(fs::file_size(folder / "long.jsonl"), CAP - 1024);
    const std::string text = folder.Read("long.jsonl");
    // The search starts at size - 2 to step over the newline that ends the file, so it finds the
    // one before the last line; adding 1 gives that line's first character.
    const std::size_t last = text.rfind('\n', text.size() - 2) + 1;
    const std::string end = text.substr(last);
    EXPECT_EQ(end.find(R"({"end":true,"frames":)"), 0u) << end;
    EXPECT_NE(end.find(R"("quit":false})"), std::string::npos) << "cut off, not closed by the player: " << end;
    // The count in the end line must be that of the frames really in the file, not the 1738 passed
    // to WriteEnd. Every line ends in a newline, and two of them are the header and the end line,
    // so 1002 newlines would mean 1000 frames. The doubled braces are fmt's way to print single
    // ones.
    EXPECT_EQ(end, fmt::format(R"({{"end":true,"frames":{},"quit":false}})"
                               "\n",
                               std::count(text.begin(), text.end(), '\n') - 2));
}

TEST(HostileScript, IsRefusedAtItsLineWithAPrintableMessage) {
    const std::string elf(
        "\x7f"
        "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
        20);
    ExpectEachRefused<ScriptError>(
        "run.txt",
        {
            {"an empty file", "", "the script holds no command", 1},
            {"blank lines", "\n \n\t\n", "the script holds no command", 1},
            {"only comments", "# wait 1\n   # tap 1 2\n", "the script holds no command", 1},
            {"a program", elf + "\nwait 1\n", "not plain text (byte 0x7f at column 1); a script is lines of text", 1},
            {"a NUL after good lines", std::string("wait 1\nwait\0 2\n", 15), "not plain text (byte 0x00 at column 5)",
             2},
            {"a terminal escape in a word", "wait 1\nkey \x1b[31mF1\n", "byte 0x1b at column 5", 2},
            {"bytes that are not UTF-8", "wait 1\ntap \xc3\x28\n", "byte 0xc3 at column 5", 2},
            {"a very long word is cut in the message", "wait 1\n" + std::string(100000, 'x') + "\n", "is not a command",
             2},
        },
        ReadGameScript);
}

TEST(HostileScript, ABinaryScriptNeverReachesTheTerminal) {
    const test::TempFolder folder;
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37 + 11) % 256);
    folder.Write("run.bin", binary);
    const test::RunResult run = test::RunRuvi(
        {"--headless", "--data-dir", (folder / "save").string(), "--script", (folder / "run.bin").string()});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("run.bin:1: not plain text"), std::string::npos) << PrintableExcerpt(run.err, 400);
    EXPECT_TRUE(Printable(run.err)) << PrintableExcerpt(run.err, 400);
    EXPECT_FALSE(fs::exists(folder / "save")) << "nothing ran";
}

TEST(HostileScript, AFileLargerThanItsCapIsRefusedUnread) {
    const test::TempFolder folder;
    const fs::path file = folder / "huge.txt";
    folder.Write("huge.txt", "");
    // The added bytes are zeros, so a script that was read in spite of its size would be refused
    // for other reasons and fail the message check.
    fs::resize_file(file, input_limits::MAX_SCRIPT_BYTES + 1);
    try {
        ReadGameScript(file);
        ADD_FAILURE() << "read";
    } catch (const ScriptError& e) {
        ExpectCleanRefusal(e.what(), file.string(), {"", "", "larger than its cap of 1 MiB; it is not read", 0});
    }
}

}  // namespace
}  // namespace ruvi
