#pragma once

#include "platform/core/vec.h"

namespace ruvi {

// The pointer as the game sees it: mouse button 0 and the first touch are one pointer. Positions
// are window pixels, origin at the top left. The backend feeds it between frames (BeginFrame,
// then Press/Move/Release as events arrive); the game reads it during the frame.
class Input {
public:
    // Pressed during this frame / released during this frame / down now.
    bool PointerDown() const { return down_; }
    bool PointerUp() const { return up_; }
    bool PointerHeld() const { return held_; }
    Vec2 PointerPosition() const { return position_; }
    // Fingers on the screen (0 or 1: only the first touch is followed).
    int TouchCount() const { return touching_ ? 1 : 0; }

    void BeginFrame();
    void Press(Vec2 position, bool touch = false);
    void Move(Vec2 position);
    void Release(Vec2 position, bool touch = false);

private:
    bool down_ = false;
    bool up_ = false;
    bool held_ = false;
    bool touching_ = false;
    Vec2 position_;
};

}  // namespace ruvi
