#pragma once

namespace ruvi {

class IAudioOutput;
class IDeviceFacts;
class IRandomSource;
class IRenderTarget;
class IWindowControl;
class Scene;

// One way of running the game: a window (platform/sdl) or none (platform/headless). The Engine
// drives either the same way, so game code cannot tell which one it runs on.
class IBackend {
public:
    virtual ~IBackend() = default;
    // Feeds this frame's events into the scene's Input (after Input::BeginFrame) and the window
    // size into its ScreenGeometry; false when the player closes the game.
    virtual bool PollEvents(Scene& scene) = 0;
    // Seconds to step this frame: measured (window) or the fixed step (headless).
    virtual float FrameTime() = 0;
    virtual IRenderTarget& Renderer() = 0;
    virtual IAudioOutput& Audio() = 0;
    virtual IDeviceFacts& Device() = 0;
    virtual IRandomSource& Random() = 0;
    virtual IWindowControl& Window() = 0;
};

}  // namespace ruvi
