/*
 * Turns a stream of events into the state the game polls. BeginFrame wipes what belongs to a
 * single frame, then Apply logs each event and folds it in; the shorthands build an event and take
 * the same path, so live, scripted and replayed input follow the same rules. Held keys, the held
 * pointer, its position and the window flags carry over between frames.
 */
#include "platform/core/input.h"

#include <algorithm>

namespace ruvi {

// Looks at presses, not the held list, so a key tapped and let go within one frame still counts as
// down while KeyHeld is already false.
bool Input::KeyDown(Key key) const {
    return std::any_of(keyPresses_.begin(), keyPresses_.end(), [key](const KeyPress& p) { return p.key == key; });
}

bool Input::KeyHeld(Key key) const {
    return std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end();
}

// Must run before the frame's first Apply, or that event would be wiped too.
void Input::BeginFrame() {
    down_ = false;
    up_ = false;
    wheel_ = {};
    keyPresses_.clear();
    events_.clear();
}

void Input::Apply(const InputEvent& event) {
    // Logged before any filtering, so key repeats and ignored presses are in Events() as well.
    events_.push_back(event);
    switch (event.kind) {
        case InputEvent::Kind::PointerPress:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerRelease:
            ApplyPointer(event);
            break;
        case InputEvent::Kind::Wheel:
            // Several turns in a frame add up: 1 and 0.5 notches read as 1.5.
            wheel_ += event.wheel;
            break;
        case InputEvent::Kind::KeyPress:
            // A key already down is a repeat, not a new press.
            if (KeyHeld(event.key)) break;
            keysHeld_.push_back(event.key);
            keyPresses_.push_back({event.key, event.alt});
            break;
        case InputEvent::Kind::KeyRelease:
            // Does nothing for a key no longer held, such as one cleared by losing focus; the
            // press stays in keyPresses_ for this frame.
            std::erase(keysHeld_, event.key);
            break;
        case InputEvent::Kind::Focus:
            focused_ = event.on;
            // Keys let go while the window was away never send their release.
            if (!focused_) keysHeld_.clear();
            break;
        case InputEvent::Kind::Minimise:
            minimised_ = event.on;
            break;
    }
}

void Input::ApplyPointer(const InputEvent& event) {
    position_ = event.position;
    if (event.kind == InputEvent::Kind::PointerPress) {
        // Mouse and touch share one pointer, so a second press while one is held neither raises
        // down_ again nor changes which source must release it.
        if (held_) return;
        held_ = true;
        down_ = true;
        touching_ = event.touch;
    } else if (event.kind == InputEvent::Kind::PointerRelease) {
        if (!held_) return;
        // A touch release does not end a mouse press, nor the other way round.
        if (event.touch != touching_) return;
        held_ = false;
        // down_ is left set, so a quick tap within one frame shows both a press and a release,
        // with held_ false.
        up_ = true;
        touching_ = false;
    }
}

void Input::Press(Vec2 position, bool touch) {
    Apply(InputEvent::Pointer(InputEvent::Kind::PointerPress, position, touch));
}

void Input::Move(Vec2 position) {
    // The touch flag stays false here; ApplyPointer reads it only for presses and releases.
    Apply(InputEvent::Pointer(InputEvent::Kind::PointerMove, position));
}

void Input::Release(Vec2 position, bool touch) {
    Apply(InputEvent::Pointer(InputEvent::Kind::PointerRelease, position, touch));
}

void Input::TurnWheel(Vec2 notches) {
    Apply(InputEvent::OfWheel(notches));
}

void Input::PressKey(Key key, bool alt) {
    Apply(InputEvent::OfKey(InputEvent::Kind::KeyPress, key, alt));
}

void Input::ReleaseKey(Key key) {
    Apply(InputEvent::OfKey(InputEvent::Kind::KeyRelease, key));
}

void Input::SetFocus(bool focused) {
    Apply(InputEvent::OfWindow(InputEvent::Kind::Focus, focused));
}

void Input::SetMinimised(bool minimised) {
    Apply(InputEvent::OfWindow(InputEvent::Kind::Minimise, minimised));
}

// As in the other factories, fields the kind does not use keep their defaults.
InputEvent InputEvent::Pointer(Kind kind, Vec2 position, bool touch) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    event.touch = touch;
    return event;
}

InputEvent InputEvent::OfWheel(Vec2 notches) {
    InputEvent event;
    event.kind = Kind::Wheel;
    event.wheel = notches;
    return event;
}

InputEvent InputEvent::OfKey(Kind kind, Key key, bool alt) {
    InputEvent event;
    event.kind = kind;
    event.key = key;
    event.alt = alt;
    return event;
}

InputEvent InputEvent::OfWindow(Kind kind, bool on) {
    InputEvent event;
    event.kind = kind;
    event.on = on;
    return event;
}

}  // namespace ruvi
