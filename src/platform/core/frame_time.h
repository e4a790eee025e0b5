#pragma once

#include <cstdint>

namespace ruvi {

// The clock of the running frame. Game time stands still while the scene is paused.
struct FrameTime {
    float deltaTime = 0;          // game seconds of this frame (0 while paused)
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // game seconds since the scene's first frame
    std::int64_t frameCount = 0;  // frames stepped so far; the running frame's number during a step
};

}  // namespace ruvi
