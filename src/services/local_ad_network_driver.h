#pragma once

#include "platform/core/component.h"

namespace ruvi {

class LocalAdNetwork;

// Moves the local ad network on every frame by the frame's real seconds: a playing video is
// what pauses the game, so game time would never finish it.
class LocalAdNetworkDriver final : public Component {
public:
    // Not owned; outlives the scene's objects.
    LocalAdNetwork* network = nullptr;

protected:
    void Update(float dt) override;
};

}  // namespace ruvi
