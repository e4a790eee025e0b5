#pragma once

#include <vector>

#include "platform/core/key.h"
#include "platform/core/vec.h"

namespace ruvi {

// One thing the player did between two frames, as the backend reported it: the pointer, the
// mouse wheel, a key, or the window gaining focus or being minimised. Recordings store these;
// replays feed them back.
struct InputEvent {
    enum class Kind { PointerPress, PointerMove, PointerRelease, Wheel, KeyPress, KeyRelease, Focus, Minimise };
    Kind kind = Kind::PointerMove;
    Vec2 position;  // pointer events: window pixels
    // Wheel: notches turned, fractions from a touchpad's two-finger scroll; y > 0 rolls away from
    // the player (up a list), x > 0 to the right. Notches, not pixels, so a window of another
    // size scrolls the same.
    Vec2 wheel;
    bool touch = false;  // pointer press and release: a finger rather than the mouse
    Key key = Key::Escape;
    bool alt = false;  // key press: Alt was held
    bool on = false;   // Focus: gained (false: lost); Minimise: minimised (false: shown again)

    static InputEvent Pointer(Kind kind, Vec2 position, bool touch = false);
    static InputEvent OfWheel(Vec2 notches);
    static InputEvent OfKey(Kind kind, Key key, bool alt = false);
    static InputEvent OfWindow(Kind kind, bool on);
};

// A key pressed during this frame, with the Alt state at the press (Alt+Enter).
struct KeyPress {
    Key key;
    bool alt = false;
};

// The player's input as the game sees it: mouse button 0 and the first touch are one pointer,
// keys by meaning, and whether the window has focus or is minimised. Positions are window pixels,
// origin at the top left. The backend feeds it between frames (BeginFrame, then Apply or the
// shorthands as events arrive); the game reads it during the frame.
class Input {
public:
    // Pressed during this frame / released during this frame / down now.
    bool PointerDown() const { return down_; }
    bool PointerUp() const { return up_; }
    bool PointerHeld() const { return held_; }
    Vec2 PointerPosition() const { return position_; }
    // Fingers on the screen (0 or 1: only the first touch is followed).
    int TouchCount() const { return touching_ ? 1 : 0; }
    // The wheel's turn during this frame, in notches (see InputEvent::wheel); it acts where the
    // pointer is.
    Vec2 WheelTurn() const { return wheel_; }

    // Keys pressed during this frame, in order (a key held down does not repeat).
    const std::vector<KeyPress>& KeyPresses() const { return keyPresses_; }
    bool KeyDown(Key key) const;
    bool KeyHeld(Key key) const;
    bool HasFocus() const { return focused_; }
    bool IsMinimised() const { return minimised_; }
    // Everything applied since BeginFrame, in order.
    const std::vector<InputEvent>& Events() const { return events_; }

    void BeginFrame();
    void Apply(const InputEvent& event);
    void Press(Vec2 position, bool touch = false);
    void Move(Vec2 position);
    void Release(Vec2 position, bool touch = false);
    void TurnWheel(Vec2 notches);
    void PressKey(Key key, bool alt = false);
    void ReleaseKey(Key key);
    void SetFocus(bool focused);
    void SetMinimised(bool minimised);

private:
    void ApplyPointer(const InputEvent& event);

    bool down_ = false;
    bool up_ = false;
    bool held_ = false;
    bool touching_ = false;
    Vec2 position_;
    Vec2 wheel_;
    std::vector<KeyPress> keyPresses_;
    std::vector<Key> keysHeld_;
    bool focused_ = true;
    bool minimised_ = false;
    std::vector<InputEvent> events_;
};

}  // namespace ruvi
