#pragma once

#include "platform/core/window_control.h"

namespace ruvi {

// The window of a headless run: there is none, so fullscreen and a quit request are only kept;
// a quit request ends the run after its frame, as closing a window would.
class HeadlessWindow final : public IWindowControl {
public:
    bool IsFullscreen() const override { return fullscreen_; }
    void SetFullscreen(bool on) override { fullscreen_ = on; }
    void RequestQuit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }

private:
    bool fullscreen_ = false;
    bool quit_ = false;
};

}  // namespace ruvi
