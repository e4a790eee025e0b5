#pragma once

#include <cstdint>

#include "app/input_record.h"
#include "app/wrapping_backend.h"

namespace ruvi {

class ManualClock;

// A backend that plays like the one it wraps and writes down, frame by frame, everything the
// player did (every input event, the window's size) and how long each frame stepped. The game's
// clock runs with the frames, so the replay sees the same times.
class RecordingBackend final : public WrappingBackend {
public:
    RecordingBackend(IBackend& inner, InputRecordWriter& writer, ManualClock& clock)
        : WrappingBackend(inner), writer_(writer), clock_(clock) {}
    ~RecordingBackend() override;

    bool PollEvents(Scene& scene) override;
    float FrameTime() override;

    std::int64_t Frames() const { return frame_; }

private:
    InputRecordWriter& writer_;
    ManualClock& clock_;
    RecordedFrame pending_;
    std::int64_t frame_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ruvi
