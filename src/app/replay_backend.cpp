/*
 * Feeds recorded frames to the game in place of live input. PollEvents applies the events of frame
 * `next_` and moves on, and FrameTime then returns that same frame's step, so the two must
 * alternate.
 */
#include "app/replay_backend.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "platform/core/scene.h"
#include "platform/services/manual_clock.h"

namespace ruvi {

bool ReplayBackend::PollEvents(Scene& scene) {
    Input& input = scene.GetInput();
    // Copied before the wrapped backend polls, so that live input can be undone below.
    const Input before = input;
    if (!inner_.PollEvents(scene)) return false;
    replaying_ = !Finished();
    if (!replaying_) {
        if (!continueLive_) return false;
        // True on one poll only: after 3 frames `next_` is 3, the message is logged, and the
        // increment makes it 4 while Finished() stays true.
        if (next_ == recording_.frames.size()) {
            spdlog::info("the replay has ended after {} frames; the game is yours", next_);
            ++next_;
        }
        return true;
    }
    // What the player did meanwhile does not count; the recording's events do.
    input = before;
    const RecordedFrame& frame = recording_.frames[next_];
    if (frame.size) recorded_.SetWindowSize(frame.size->first, frame.size->second);
    for (const InputEvent& event : frame.events) input.Apply(Placed(event, scene.Screen()));
    ++next_;
    return true;
}

float ReplayBackend::FrameTime() {
    // The wrapped backend still paces a window.
    const float live = inner_.FrameTime();
    // PollEvents has already moved `next_` on, hence the - 1.
    const float dt = replaying_ ? recording_.frames[next_ - 1].dt : live;
    clock_.Advance(std::chrono::microseconds(static_cast<std::int64_t>(static_cast<double>(dt) * 1e6)));
    return dt;
}

InputEvent ReplayBackend::Placed(const InputEvent& event, const ScreenGeometry& now) const {
    const bool pointer = event.kind == InputEvent::Kind::PointerPress || event.kind == InputEvent::Kind::PointerMove ||
                         event.kind == InputEvent::Kind::PointerRelease;
    if (!pointer || (now.WindowWidth() == recorded_.WindowWidth() && now.WindowHeight() == recorded_.WindowHeight())) {
        return event;
    }
    InputEvent placed = event;
    placed.position = now.CanvasToScreen(recorded_.ScreenToCanvas(event.position));
    return placed;
}

}  // namespace ruvi
