#pragma once

#include "platform/core/component.h"

namespace ruvi {

class LocalAdNetwork;
class ScenePause;

// Moves the local ad network on every frame by the frame's real seconds: a playing video is
// what pauses the game, so game time would never finish it. While the player (or the window)
// holds the pause, the video stands still with the game.
class LocalAdNetworkDriver final : public Component {
public:
    // Not owned; outlives the scene's objects.
    LocalAdNetwork* network = nullptr;
    // Not owned; none: the video always runs on.
    const ScenePause* pause = nullptr;

protected:
    void Update(float dt) override;
};

}  // namespace ruvi
