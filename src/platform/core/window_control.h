#pragma once

namespace ruvi {

// What the game may ask of the window it runs in (a scene service): fullscreen, and closing the
// game as the window's close button does. Without a window (headless) both are only kept as
// state, so tests can see what was asked.
class IWindowControl {
public:
    virtual ~IWindowControl() = default;
    virtual bool IsFullscreen() const = 0;
    virtual void SetFullscreen(bool on) = 0;
    // The game ends after this frame.
    virtual void RequestQuit() = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace ruvi
