/*
 * Writes and reads recordings of a game's input as one JSON object per line. The writer puts out
 * the header when it is constructed, then a line for each frame, then one end line, flushing each
 * as it goes. The reader walks the same sequence, checking every field before it is stored, and
 * throws at the first broken rule with the file and line number. The two halves share their field
 * names and defaults, so a change to one side needs the same change on the other.
 */
#include "app/input_record.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/stores/checked_json_parse.h"

namespace ruvi {

namespace {

using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

// Written into the first line and required there on reading, so changing it makes existing
// recordings unreadable.
constexpr const char* FORMAT = "ruvi input";
// No wheel turns further between two frames; more is a broken line.
constexpr double LARGEST_WHEEL_TURN = 1000;

// These names are the file format: LineReader::Event must accept the same set, and renaming one
// breaks recordings already made.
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

// Writes only the fields that the event's kind uses. The touch and alt flags appear only when
// true, because the reader takes a missing flag as false; a mouse press at 270, 800 becomes
// {"type":"press","x":270.0,"y":800.0}.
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
            // Written even when false, since the reader refuses a focus or minimise event without
            // it.
            out["on"] = e.on;
            break;
    }
    return out;
}

// Reads one line's fields, naming the file and line in every complaint.
class LineReader {
public:
    // Keeps a reference to the path, not a copy, so the path must outlive the reader.
    // ReadInputRecording makes one per line over its own parameter.
    LineReader(const std::filesystem::path& file, int line) : file_(file), line_(line) {}

    // Never returns, which is why callers can use a value right after their check without an else.
    // A message reads like "run.jsonl:3: "dt" is missing".
    [[noreturn]] void Fail(const std::string& rule) const {
        throw RecordError(fmt::format("{}:{}: {}", file_.string(), line_, rule));
    }
    const json& Field(const json& object, const char* key) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(fmt::format("\"{}\" is missing", key));
        return *it;
    }
    double Number(const json& object, const char* key) const {
        const json& value = Field(object, key);
        if (!value.is_number()) Fail(fmt::format("\"{}\" must be a number", key));
        return value.get<double>();
    }
    // Both bounds are inclusive. The type is tested first, so the range comparison never converts
    // a text or an object; 7.0 is refused too, because JSON parsing makes it a floating-point
    // value.
    std::int64_t Whole(const json& object, const char* key, std::int64_t min, std::int64_t max) const {
        const json& value = Field(object, key);
        if (!value.is_number_integer() || value.get<std::int64_t>() < min || value.get<std::int64_t>() > max) {
            Fail(fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max));
        }
        return value.get<std::int64_t>();
    }
    std::string Text(const json& object, const char* key) const {
        const json& value = Field(object, key);
        if (!value.is_string()) Fail(fmt::format("\"{}\" must be a text", key));
        return value.get<std::string>();
    }
    // For optional flags: absent means false, but a value of another type is still an error.
    bool Flag(const json& object, const char* key) const {
        auto it = object.find(key);
        if (it == object.end()) return false;
        if (!it->is_boolean()) Fail(fmt::format("\"{}\" must be true or false", key));
        return it->get<bool>();
    }

    // Builds one event from its "type". Fields that the type doesn't use are neither read nor
    // checked, and an unknown type fails rather than being skipped, since a dropped event would
    // change the replayed game.
    InputEvent Event(const json& e) const {
        if (!e.is_object()) Fail("every event must be an object");
        const std::string type = Text(e, "type");
        InputEvent event;
        if (type == "press" || type == "move" || type == "release") {
            event.kind = type == "press"  ? InputEvent::Kind::PointerPress
                         : type == "move" ? InputEvent::Kind::PointerMove
                                          : InputEvent::Kind::PointerRelease;
            event.position = {static_cast<float>(Number(e, "x")), static_cast<float>(Number(e, "y"))};
            event.touch = Flag(e, "touch");
        } else if (type == "wheel") {
            event.kind = InputEvent::Kind::Wheel;
            const double dx = Number(e, "dx");
            const double dy = Number(e, "dy");
            // Checked as doubles, before narrowing to float. Exactly 1000 notches either way is
            // still accepted.
            if (std::abs(dx) > LARGEST_WHEEL_TURN || std::abs(dy) > LARGEST_WHEEL_TURN) {
                Fail(fmt::format("\"dx\" and \"dy\" must be wheel notches from -{0} to {0}", LARGEST_WHEEL_TURN));
            }
            event.wheel = {static_cast<float>(dx), static_cast<float>(dy)};
        } else if (type == "key" || type == "keyup") {
            event.kind = type == "key" ? InputEvent::Kind::KeyPress : InputEvent::Kind::KeyRelease;
            const std::string name = Text(e, "key");
            const auto key = KeyFromName(name);
            if (!key) Fail(fmt::format("\"{}\" is not a key of the game", name));
            event.key = *key;
            event.alt = Flag(e, "alt");
        } else if (type == "focus" || type == "minimise") {
            event.kind = type == "focus" ? InputEvent::Kind::Focus : InputEvent::Kind::Minimise;
            // Flag would read a missing "on" as false, so Field is used here to make its absence
            // an error.
            if (!Field(e, "on").is_boolean()) Fail("\"on\" must be true or false");
            event.on = e["on"].get<bool>();
        } else {
            Fail(fmt::format("\"{}\" is not an event type (press, move, release, wheel, key, keyup, focus, minimise)",
                             type));
        }
        return event;
    }

private:
    const std::filesystem::path& file_;
    int line_;
};

constexpr int LARGEST_SIDE = 32768;

}  // namespace

// Truncates, so an existing file of that name is replaced. Binary mode keeps each line ending a
// single newline on every platform.
InputRecordWriter::InputRecordWriter(const std::filesystem::path& file, const RecordHeader& header)
    : file_(file), out_(file, std::ios::binary | std::ios::trunc) {
    if (!out_) throw std::runtime_error(fmt::format("{}: the recording cannot be written", file.string()));
    // The outer list becomes a JSON object because each of its entries is a pair starting with a
    // text; {width, height} starts with a number, so it becomes an array.
    WriteLine({{"recording", FORMAT},
               {"version", header.version},
               {"seed", header.seed},
               {"window", {header.width, header.height}},
               {"lang", header.lang},
               {"start", header.startUtc},
               {"save", header.save}});
}

// Size and events are left out when there are none, so a quiet frame is just its number and step.
// The reader treats both as optional to match.
void InputRecordWriter::WriteFrame(const RecordedFrame& frame) {
    ordered_json line{{"frame", frame.frame}, {"dt", frame.dt}};
    if (frame.size) line["size"] = {frame.size->first, frame.size->second};
    if (!frame.events.empty()) {
        ordered_json events = ordered_json::array();
        for (const InputEvent& e : frame.events) events.push_back(EventJson(e));
        line["events"] = std::move(events);
    }
    WriteLine(line);
}

void InputRecordWriter::WriteEnd(std::int64_t frames, bool quit) {
    // Later calls do nothing, because the reader rejects a second line after the end line.
    if (ended_) return;
    ended_ = true;
    WriteLine({{"end", true}, {"frames", frames}, {"quit", quit}});
}

void InputRecordWriter::WriteLine(const ordered_json& line) {
    // dump() without an indent stays on one line and escapes newlines inside texts, so the reader
    // can split the file with getline.
    out_ << line.dump() << '\n';
    out_.flush();
    // Tested after the flush, so that a full disk shows up at this line and not at some later one.
    if (!out_) throw std::runtime_error(fmt::format("{}: the recording could not be written on", file_.string()));
}

// The first line must be the header; after it come frames and at most one end line. A file without
// an end line is still accepted, with quit left false, so a recording cut off by a crash can be
// replayed.
InputRecording ReadInputRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RecordError(fmt::format("{}: the recording cannot be read", file.string()));
    InputRecording recording;
    bool ended = false;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Counted before blank lines are skipped, so the numbers in messages match what a text
        // editor shows.
        ++number;
        const LineReader reader(file, number);
        if (text.empty()) continue;
        if (ended) reader.Fail("nothing may follow the end line");
        JsonParseResult parsed = ParseJsonChecked(text);
        if (!parsed.value) reader.Fail(fmt::format("not JSON ({})", parsed.message));
        const json line = std::move(*parsed.value);
        if (!line.is_object()) reader.Fail("every line must be a JSON object");
        if (number == 1) {
            // A missing key yields null, which differs from the tag, so it gets the same message
            // as a wrong one.
            if (line.value("recording", json()) != FORMAT) {
                reader.Fail(fmt::format("the first line must say \"recording\": \"{}\"", FORMAT));
            }
            RecordHeader& h = recording.header;
            h.version = reader.Text(line, "version");
            // The upper bound is the largest 32-bit unsigned value, so the cast loses nothing.
            h.seed = static_cast<std::uint32_t>(reader.Whole(line, "seed", 0, 4294967295LL));
            const json& window = reader.Field(line, "window");
            // The order of the tests matters: array and length before indexing, and type before
            // reading each side as an int.
            if (!window.is_array() || window.size() != 2 || !window[0].is_number_integer() ||
                !window[1].is_number_integer() || window[0].get<int>() <= 0 || window[1].get<int>() <= 0 ||
                window[0].get<int>() > LARGEST_SIDE || window[1].get<int>() > LARGEST_SIDE) {
                reader.Fail("\"window\" must be [width, height] in pixels");
            }
            h.width = window[0].get<int>();
            h.height = window[1].get<int>();
            h.lang = reader.Text(line, "lang");
            h.startUtc = reader.Text(line, "start");
            h.save = line.value("save", json());
            continue;
        }
        // Must come before the frame parsing, because an end line has no "frame" field and would
        // fail there.
        if (line.contains("end")) {
            reader.Whole(line, "frames", 0, INT64_MAX);
            recording.quit = reader.Flag(line, "quit");
            ended = true;
            continue;
        }
        RecordedFrame frame;
        frame.frame = reader.Whole(line, "frame", 0, INT64_MAX);
        // Frames are numbered from 0 without gaps, so the count read so far is the next number.
        // After frames 0 and 1, a line with frame 3 fails with "frame 3 comes where frame 2
        // belongs".
        const auto expected = static_cast<std::int64_t>(recording.frames.size());
        if (frame.frame != expected)
            reader.Fail(fmt::format("frame {} comes where frame {} belongs", frame.frame, expected));
        const double dt = reader.Number(line, "dt");
        if (!(dt >= 0 && dt <= 1)) reader.Fail("\"dt\" must be seconds from 0 to 1");
        frame.dt = static_cast<float>(dt);
        if (auto size = line.find("size"); size != line.end()) {
            if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
                !(*size)[1].is_number_integer() || (*size)[0].get<int>() <= 0 || (*size)[1].get<int>() <= 0) {
                reader.Fail("\"size\" must be [width, height] in pixels");
            }
            frame.size = std::pair{(*size)[0].get<int>(), (*size)[1].get<int>()};
        }
        if (auto events = line.find("events"); events != line.end()) {
            if (!events->is_array()) reader.Fail("\"events\" must be a list");
            // List order is kept, as a press and release swapped within a frame would mean
            // something else.
            for (const json& e : *events) frame.events.push_back(reader.Event(e));
        }
        recording.frames.push_back(std::move(frame));
    }
    if (number == 0) throw RecordError(fmt::format("{}: the recording is empty", file.string()));
    return recording;
}

}  // namespace ruvi
