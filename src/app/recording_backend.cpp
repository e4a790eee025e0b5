/*
 * Records a game frame by frame: PollEvents gathers the events and the window size in `pending_`,
 * then FrameTime adds the step, writes the frame and advances the clock, so each frame needs both
 * calls in that order.
 */
#include "app/recording_backend.h"

#include <chrono>

#include "platform/core/scene.h"
#include "platform/services/manual_clock.h"

namespace ruvi {

RecordingBackend::~RecordingBackend() {
    writer_.WriteEnd(frame_, false);
}

bool RecordingBackend::PollEvents(Scene& scene) {
    const bool running = inner_.PollEvents(scene);
    if (!running) {
        writer_.WriteEnd(frame_, true);
        return false;
    }
    pending_ = RecordedFrame{};
    pending_.frame = frame_;
    pending_.events = scene.GetInput().Events();
    const int w = scene.Screen().WindowWidth();
    const int h = scene.Screen().WindowHeight();
    // Frame 0 stores the size, later frames only a changed one; otherwise `size` stays unset.
    if (frame_ == 0 || w != width_ || h != height_) {
        pending_.size = std::pair{w, h};
        width_ = w;
        height_ = h;
    }
    return true;
}

float RecordingBackend::FrameTime() {
    pending_.dt = inner_.FrameTime();
    writer_.WriteFrame(pending_);
    ++frame_;
    clock_.Advance(std::chrono::microseconds(static_cast<std::int64_t>(static_cast<double>(pending_.dt) * 1e6)));
    return pending_.dt;
}

}  // namespace ruvi
