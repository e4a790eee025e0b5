#pragma once

#include <functional>

namespace ruvi {

// The pause switch and next-frame callback the ads need, kept apart from the engine so the ad
// rules can be driven by hand. Resume also runs the game's own resume callbacks.
class IGamePause {
public:
    virtual ~IGamePause() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // `call` runs in the next frame, whether the game is paused or not.
    virtual void NextFrame(std::function<void()> call) = 0;
};

}  // namespace ruvi
