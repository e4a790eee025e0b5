#pragma once

#include "platform/core/component.h"

namespace ruvi {

class PlayerState;

// Grants a minute of play experience for every 60 s the scene runs, at most one a frame.
class ExpSystem : public Component {
public:
    static constexpr float MINUTE = 60;

    PlayerState* playerState = nullptr;
    float time = 0;

protected:
    void Update(float dt) override;
};

}  // namespace ruvi
