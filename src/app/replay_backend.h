#pragma once

#include <cstddef>

#include "app/input_record.h"
#include "app/wrapping_backend.h"
#include "platform/core/screen_geometry.h"

namespace ruvi {

class ManualClock;

// A backend that plays a recording back on the one it wraps: each frame gets the recorded
// events and the recorded step, whatever the player does meanwhile (the wrapped backend still
// runs the window, so closing it ends the replay). Positions are the recorded window pixels, or,
// in a window of another size, the same points of the game view. When the recording ends, a
// headless replay stops; in a window the player takes over from there.
class ReplayBackend final : public WrappingBackend {
public:
    ReplayBackend(IBackend& inner, const InputRecording& recording, ManualClock& clock, bool continueLive)
        : WrappingBackend(inner),
          recording_(recording),
          clock_(clock),
          continueLive_(continueLive),
          recorded_(recording.header.width, recording.header.height) {}

    bool PollEvents(Scene& scene) override;
    float FrameTime() override;

    bool Finished() const { return next_ >= recording_.frames.size(); }

private:
    InputEvent Placed(const InputEvent& event, const ScreenGeometry& now) const;

    const InputRecording& recording_;
    ManualClock& clock_;
    bool continueLive_;
    ScreenGeometry recorded_;
    std::size_t next_ = 0;
    bool replaying_ = false;
};

}  // namespace ruvi
