#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/input.h"
#include "platform/stores/input_limits.h"

namespace ruvi {

// What a recording starts with: enough to start the same game again.
struct RecordHeader {
    std::string version;     // the build that recorded it
    std::uint32_t seed = 0;  // of the game's random draws
    int width = 0;           // window pixels at the start
    int height = 0;
    std::string lang;      // as given on the command line ("" = the system's)
    std::string startUtc;  // the game clock's start; it then runs with the frames
    nlohmann::json save;   // the save at the start, as `ruvi save export` writes it (null: none)
};

// One frame of a recording: how long it stepped and what the player did before it.
struct RecordedFrame {
    std::int64_t frame = 0;
    float dt = 0;
    std::vector<InputEvent> events;
    // The window's size, when it changed before this frame.
    std::optional<std::pair<int, int>> size;
};

// A whole recording, read back.
struct InputRecording {
    RecordHeader header;
    std::vector<RecordedFrame> frames;
    // The player closed the game at the end (rather than the recording being cut off).
    bool quit = false;
};

// A recording that cannot be read: the message names the file, the line and the rule.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes a recording as JSON lines: the header, one line per frame, an end line. Each line is
// flushed, so a recording stopped by a crash keeps every frame up to it. A recording that would
// grow past the readers' cap ends there (with a warning) and the game goes on unrecorded.
//   {"recording":"ruvi input","version":"0.1.0","seed":7,"window":[540,960],"lang":"","start":"…","save":{…}}
//   {"frame":0,"dt":0.016666668,"events":[{"type":"press","x":270,"y":800}]}
//   {"frame":1,"dt":0.016666668,"events":[{"type":"wheel","dx":0,"dy":-1}]}   (notches, see InputEvent)
//   {"end":true,"frames":600,"quit":false}
class InputRecordWriter {
public:
    // Throws std::runtime_error naming the file when it cannot be opened. `maxBytes` is the
    // readers' cap unless a test asks for less.
    InputRecordWriter(const std::filesystem::path& file, const RecordHeader& header,
                      std::size_t maxBytes = input_limits::MAX_RECORDING_BYTES);
    void WriteFrame(const RecordedFrame& frame);
    // Once, when the game ends.
    void WriteEnd(std::int64_t frames, bool quit);

private:
    void WriteLine(const nlohmann::ordered_json& line);
    void WriteText(const std::string& text);

    std::filesystem::path file_;
    std::ofstream out_;
    std::size_t maxBytes_;
    std::size_t written_ = 0;
    bool ended_ = false;
};

// Reads a whole recording; throws RecordError on the first line that breaks a rule, and before
// reading a file larger than its cap (input_limits.h).
InputRecording ReadInputRecording(const std::filesystem::path& file);
// The same over the text of `file`.
InputRecording ParseInputRecording(std::string_view text, const std::filesystem::path& file);

}  // namespace ruvi
