#include "platform/core/input.h"

namespace ruvi {

void Input::BeginFrame() {
    down_ = false;
    up_ = false;
}

void Input::Press(Vec2 position, bool touch) {
    position_ = position;
    if (held_) return;
    held_ = true;
    down_ = true;
    touching_ = touch;
}

void Input::Move(Vec2 position) { position_ = position; }

void Input::Release(Vec2 position, bool touch) {
    position_ = position;
    if (!held_) return;
    // A touch release does not end a mouse press, nor the other way round.
    if (touch != touching_) return;
    held_ = false;
    up_ = true;
    touching_ = false;
}

}  // namespace ruvi
