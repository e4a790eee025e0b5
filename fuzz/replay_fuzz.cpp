// The reader of `--replay` recordings on any text: a refusal names the line and the rule, nothing
// crashes, and what it accepts is a recording the replay can play.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/input_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const ruvi::InputRecording recording = ruvi::ParseInputRecording(text, "game.jsonl");
        // The fuzz build has no asserts.
        if (recording.header.width <= 0 || recording.header.height <= 0) __builtin_trap();
        for (std::size_t i = 0; i < recording.frames.size(); ++i) {
            const ruvi::RecordedFrame& frame = recording.frames[i];
            if (frame.frame != static_cast<std::int64_t>(i) || !(frame.dt >= 0 && frame.dt <= 1)) __builtin_trap();
        }
    } catch (const ruvi::RecordError& e) {
        (void)e.what();
    }
    return 0;
}
