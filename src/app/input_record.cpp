/*
 * Writes and reads input recordings: text files with one JSON object per line, a header first,
 * then numbered frames, then an end line. The writer puts each line on disk as the game runs and
 * closes the recording itself when it nears its size cap. The parser walks the text line by line,
 * makes a reader for each line that knows its place, and stops at the first broken rule with a
 * RecordError. Writer and reader share the field names and event words, so a change to one side
 * needs the same change on the other.
 */
#include "app/input_record.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <optional>
#include <system_error>
#include <tuple>

#include "platform/stores/checked_json_parse.h"
#include "platform/stores/input_limits.h"
#include "platform/stores/json_numbers.h"
#include "platform/stores/plain_text.h"
#include "platform/stores/read_file_bytes.h"

namespace ruvi {

namespace {

using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

// Written into the header and compared on reading, so changing it makes existing recordings
// unreadable.
constexpr const char* FORMAT = "ruvi input";
// Bytes kept free for the end line.
constexpr std::size_t END_LINE_ROOM = 128;
// No window is larger.
constexpr int LARGEST_SIDE = 32768;
// No wheel turns further between two frames; more is a broken line.
constexpr double LARGEST_WHEEL_TURN = 1000;
// A pointer held down while it leaves the window is still reported, a screen or so away; further
// is a broken line (and past a float's range, no point at all).
constexpr double FURTHEST_POINT = 1e6;

// These words are part of the file format, and LineReader::Event must accept each of them. A kind
// without a case here would be written as "?", which the reader refuses.
const char* TypeName(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::PointerPress:
            return "press";
        case InputEvent::Kind::PointerMove:
            return "move";
        case InputEvent::Kind::PointerRelease:
            return "release";
        case InputEvent::Kind::Wheel:
            return "wheel";
        case InputEvent::Kind::KeyPress:
            return "key";
        case InputEvent::Kind::KeyRelease:
            return "keyup";
        case InputEvent::Kind::Focus:
            return "focus";
        case InputEvent::Kind::Minimise:
            return "minimise";
    }
    return "?";
}

// Writes only the fields that the event's kind uses. "touch" and "alt" are left out when false,
// because the reader takes a missing flag as false.
ordered_json EventJson(const InputEvent& e) {
    ordered_json out{{"type", TypeName(e.kind)}};
    switch (e.kind) {
        case InputEvent::Kind::PointerPress:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerRelease:
            out["x"] = e.position.x;
            out["y"] = e.position.y;
            if (e.touch) out["touch"] = true;
            break;
        case InputEvent::Kind::Wheel:
            out["dx"] = e.wheel.x;
            out["dy"] = e.wheel.y;
            break;
        case InputEvent::Kind::KeyPress:
        case InputEvent::Kind::KeyRelease:
            out["key"] = std::string(KeyName(e.key));
            if (e.alt) out["alt"] = true;
            break;
        case InputEvent::Kind::Focus:
        case InputEvent::Kind::Minimise:
            out["on"] = e.on;
            break;
    }
    return out;
}

// Reads one line's fields, naming the file and line in every complaint.
class LineReader {
public:
    LineReader(const std::filesystem::path& file, int line) : file_(file), line_(line) {}

    [[noreturn]] void Fail(const std::string& rule) const {
        throw RecordError(fmt::format("{}:{}: {}", file_.string(), line_, rule));
    }
    // The reference points into `object` and is good only as long as that is.
    const json& Field(const json& object, const char* key) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(fmt::format("\"{}\" is missing", key));
        return *it;
    }
    // Whole numbers pass too: 1 is read as 1.0.
    double Number(const json& object, const char* key) const {
        const json& value = Field(object, key);
        if (!value.is_number()) Fail(fmt::format("\"{}\" must be a number", key));
        return value.get<double>();
    }
    // Both limits are included. A value that is no whole number and one out of range get the same
    // complaint.
    std::int64_t Whole(const json& object, const char* key, std::int64_t min, std::int64_t max) const {
        const auto value = JsonIntegerAs<std::int64_t>(Field(object, key));
        if (!value || *value < min || *value > max) {
            Fail(fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max));
        }
        return *value;
    }
    std::string Text(const json& object, const char* key) const {
        const json& value = Field(object, key);
        if (!value.is_string()) Fail(fmt::format("\"{}\" must be a text", key));
        return value.get<std::string>();
    }
    // For optional flags: a missing one is false, but one of another type, such as 1 or "true", is
    // refused and not converted.
    bool Flag(const json& object, const char* key) const {
        auto it = object.find(key);
        if (it == object.end()) return false;
        if (!it->is_boolean()) Fail(fmt::format("\"{}\" must be true or false", key));
        return it->get<bool>();
    }

    // [width, height] in pixels of a window.
    std::pair<int, int> Size(const json& object, const char* key) const {
        const json& value = Field(object, key);
        // Zero stands for a refused side, which works because zero is no valid size itself.
        const auto side = [](const json& n) {
            const auto pixels = JsonIntegerAs<int>(n);
            return pixels && *pixels > 0 && *pixels <= LARGEST_SIDE ? *pixels : 0;
        };
        // The array and its length are tested first, since the items may only be indexed once both
        // are known to exist. [1280, 720] passes; [1280], [1280, 0] and [40000, 720] fail.
        if (!value.is_array() || value.size() != 2 || side(value[0]) == 0 || side(value[1]) == 0) {
            Fail(fmt::format("\"{}\" must be [width, height] in pixels from 1 to {}", key, LARGEST_SIDE));
        }
        return {side(value[0]), side(value[1])};
    }

    RecordHeader Header(const json& line) const {
        // A missing "recording" becomes null, which differs from the expected text, so it fails in
        // the same way as a wrong one.
        if (line.value("recording", json()) != FORMAT) {
            Fail(fmt::format("the first line must say \"recording\": \"{}\"", FORMAT));
        }
        RecordHeader h;
        h.version = Text(line, "version");
        // The range is exactly that of 32 unsigned bits, so the cast cannot lose anything.
        h.seed = static_cast<std::uint32_t>(Whole(line, "seed", 0, 4294967295LL));
        std::tie(h.width, h.height) = Size(line, "window");
        h.lang = Text(line, "lang");
        h.startUtc = Text(line, "start");
        // The one optional field of the header: without it the save is null.
        h.save = line.value("save", json());
        return h;
    }

    // The inverse of EventJson. Fields that the event's type does not use are ignored, while a
    // missing one that it needs is refused.
    InputEvent Event(const json& e) const {
        if (!e.is_object()) Fail("every event must be an object");
        const std::string type = Text(e, "type");
        InputEvent event;
        if (type == "press" || type == "move" || type == "release") {
            event.kind = type == "press"  ? InputEvent::Kind::PointerPress
                         : type == "move" ? InputEvent::Kind::PointerMove
                                          : InputEvent::Kind::PointerRelease;
            const double x = Number(e, "x");
            const double y = Number(e, "y");
            // Checked as doubles, before the narrowing: a value such as 1e300 does not fit a
            // float. The limit itself is still accepted.
            if (std::abs(x) > FURTHEST_POINT || std::abs(y) > FURTHEST_POINT) {
                Fail(fmt::format("\"x\" and \"y\" must be pixels from -{0} to {0}", FURTHEST_POINT));
            }
            event.position = {static_cast<float>(x), static_cast<float>(y)};
            event.touch = Flag(e, "touch");
        } else if (type == "wheel") {
            event.kind = InputEvent::Kind::Wheel;
            const double dx = Number(e, "dx");
            const double dy = Number(e, "dy");
            if (std::abs(dx) > LARGEST_WHEEL_TURN || std::abs(dy) > LARGEST_WHEEL_TURN) {
                Fail(fmt::format("\"dx\" and \"dy\" must be wheel notches from -{0} to {0}", LARGEST_WHEEL_TURN));
            }
            event.wheel = {static_cast<float>(dx), static_cast<float>(dy)};
        } else if (type == "key" || type == "keyup") {
            event.kind = type == "key" ? InputEvent::Kind::KeyPress : InputEvent::Kind::KeyRelease;
            const std::string name = Text(e, "key");
            // Names are matched against those of the game's keys; EventJson writes them with
            // KeyName.
            const auto key = KeyFromName(name);
            if (!key) Fail(fmt::format("\"{}\" is not a key of the game", name));
            event.key = *key;
            event.alt = Flag(e, "alt");
        } else if (type == "focus" || type == "minimise") {
            event.kind = type == "focus" ? InputEvent::Kind::Focus : InputEvent::Kind::Minimise;
            // Unlike "touch" or "alt", "on" is required, so Flag is not used here: a focus event
            // that does not say whether focus came or went means nothing.
            if (!Field(e, "on").is_boolean()) Fail("\"on\" must be true or false");
            event.on = e["on"].get<bool>();
        } else {
            Fail(fmt::format("\"{}\" is not an event type (press, move, release, wheel, key, keyup, focus, minimise)",
                             type));
        }
        return event;
    }

private:
    // Not a copy: the path must outlive the reader. The parser makes a new reader for each line
    // from the path it was given.
    const std::filesystem::path& file_;
    int line_;
};

}  // namespace

// An existing file is emptied at once. The header is written here, so it comes before any frame,
// and its bytes count towards the cap.
InputRecordWriter::InputRecordWriter(const std::filesystem::path& file, const RecordHeader& header,
                                     std::size_t maxBytes)
    : file_(file), out_(file, std::ios::binary | std::ios::trunc), maxBytes_(maxBytes) {
    if (!out_) throw std::runtime_error(fmt::format("{}: the recording cannot be written", file.string()));
    // In nlohmann's brace lists a pair that starts with a text becomes a key and its value, while
    // the two numbers of "window" become an array, as LineReader::Size expects.
    WriteLine({{"recording", FORMAT},
               {"version", header.version},
               {"seed", header.seed},
               {"window", {header.width, header.height}},
               {"lang", header.lang},
               {"start", header.startUtc},
               {"save", header.save}});
}

// Does nothing once the end line is written, so the caller may go on sending frames after the cap
// is reached. Size and events are written only when there are some, which keeps idle frames short.
void InputRecordWriter::WriteFrame(const RecordedFrame& frame) {
    if (ended_) return;
    ordered_json line{{"frame", frame.frame}, {"dt", frame.dt}};
    if (frame.size) line["size"] = {frame.size->first, frame.size->second};
    if (!frame.events.empty()) {
        ordered_json events = ordered_json::array();
        for (const InputEvent& e : frame.events) events.push_back(EventJson(e));
        line["events"] = std::move(events);
    }
    // A reader refuses a recording past its cap: the game goes on unrecorded from there, and the
    // recording ends as if cut off.
    const std::string text = line.dump();
    // Tested before writing, so a line is written whole or not at all. With a cap of 1000 and 800
    // bytes written, a line of 72 still fits (800 + 72 + 128) and one of 73 ends the recording.
    // The end line needs at most 55 bytes with its newline, so the room also covers this line's
    // own newline.
    if (written_ + text.size() + END_LINE_ROOM > maxBytes_) {
        spdlog::warn("{}: the recording reached its cap of {}; the rest of the game is not recorded", file_.string(),
                     input_limits::CapText(maxBytes_));
        // Frames count from 0, so the number of the frame left out equals the number of frames
        // written: if frame 5 does not fit, frames 0 to 4 are in the file. "quit" is false because
        // the recording stops here, not the game.
        WriteEnd(frame.frame, false);
        return;
    }
    WriteText(text);
}

void InputRecordWriter::WriteEnd(std::int64_t frames, bool quit) {
    if (ended_) return;
    // Set before the write, so a second call adds no second end line, even if this write throws.
    ended_ = true;
    WriteLine({{"end", true}, {"frames", frames}, {"quit", quit}});
}

void InputRecordWriter::WriteLine(const ordered_json& line) {
    WriteText(line.dump());
}

void InputRecordWriter::WriteText(const std::string& text) {
    // The extra byte is the newline.
    written_ += text.size() + 1;
    out_ << text << '\n';
    // Flushing after each line hands it to the system at once, so a crash of the game does not
    // lose finished lines, and a failed write shows in the check below and not some frames later.
    out_.flush();
    if (!out_) throw std::runtime_error(fmt::format("{}: the recording could not be written on", file_.string()));
}

// The end line is not required: a recording that stops after a whole line still loads, with `quit`
// left at its default. One cut inside a line fails, as the rest of that line is not valid JSON.
InputRecording ParseInputRecording(std::string_view text, const std::filesystem::path& file) {
    InputRecording recording;
    bool ended = false;
    int number = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        // A last line without a newline takes all that is left, so "a\nb" and "a\nb\n" both give
        // two lines.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Blank lines are counted too, so the number in a complaint matches the one in a text
        // editor.
        ++number;
        const LineReader reader(file, number);
        // Length and bytes are checked before the line is given to the JSON parser.
        if (line.size() > input_limits::MAX_RECORDING_LINE_BYTES) {
            reader.Fail(fmt::format("the line is longer than its cap of {}",
                                    input_limits::CapText(input_limits::MAX_RECORDING_LINE_BYTES)));
        }
        if (const std::size_t bad = FirstNonTextByte(line); bad != std::string_view::npos) {
            reader.Fail(NonTextProblem(line, bad) + "; a recording is lines of JSON text");
        }
        const bool blank = line.find_first_not_of(" \t\r") == std::string_view::npos;
        if (number == 1 && blank) {
            reader.Fail(
                fmt::format("the first line must be the recording's header (\"recording\": \"{}\"), found a "
                            "blank line",
                            FORMAT));
        }
        // Skipped before the test for the end line, so blank lines may follow it.
        if (blank) continue;
        if (ended) reader.Fail("nothing may follow the end line");
        JsonParseResult parsed = ParseJsonChecked(line);
        if (!parsed.value) reader.Fail(fmt::format("not JSON ({})", PrintableExcerpt(parsed.message, 200)));
        const json object = std::move(*parsed.value);
        if (!object.is_object()) reader.Fail("every line must be a JSON object");
        if (number == 1) {
            recording.header = reader.Header(object);
            continue;
        }
        // The key alone marks the end line, whatever its value.
        if (object.contains("end")) {
            reader.Whole(object, "frames", 0, INT64_MAX);
            recording.quit = reader.Flag(object, "quit");
            ended = true;
            continue;
        }
        RecordedFrame frame;
        frame.frame = reader.Whole(object, "frame", 0, INT64_MAX);
        // Frames must run 0, 1, 2 and so on with no gap or repeat: after two frames only number 2
        // is accepted.
        const auto expected = static_cast<std::int64_t>(recording.frames.size());
        if (frame.frame != expected)
            reader.Fail(fmt::format("frame {} comes where frame {} belongs", frame.frame, expected));
        const double dt = reader.Number(object, "dt");
        if (!(dt >= 0 && dt <= 1)) reader.Fail("\"dt\" must be seconds from 0 to 1");
        frame.dt = static_cast<float>(dt);
        if (object.contains("size")) frame.size = reader.Size(object, "size");
        if (auto events = object.find("events"); events != object.end()) {
            if (!events->is_array()) reader.Fail("\"events\" must be a list");
            for (const json& e : *events) frame.events.push_back(reader.Event(e));
        }
        recording.frames.push_back(std::move(frame));
    }
    // Only an empty text gets here with no line counted; a text of blank lines already fails at
    // its first line.
    if (number == 0) throw RecordError(fmt::format("{}: the recording is empty", file.string()));
    return recording;
}

// Turns a missing, unreadable or oversized file into a RecordError, the type the parser throws
// too, so a caller such as PlayHeadless can report them all in one place.
InputRecording ReadInputRecording(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = ReadFileBytes(file, input_limits::MAX_RECORDING_BYTES);
    } catch (const FileTooLargeError&) {
        throw RecordError(fmt::format("{}: the recording is larger than its cap of {}; it is not read", file.string(),
                                      input_limits::CapText(input_limits::MAX_RECORDING_BYTES)));
    } catch (const std::system_error& e) {
        throw RecordError(fmt::format("{}: the recording cannot be read ({})", file.string(), e.code().message()));
    }
    if (!text)
        throw RecordError(fmt::format("{}: the recording cannot be read (there is no such file)", file.string()));
    return ParseInputRecording(*text, file);
}

}  // namespace ruvi
