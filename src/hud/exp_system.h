#pragma once

#include "platform/core/component.h"
#include "state/exp_clock.h"

namespace ruvi {

class PlayerState;

// Runs the experience clock (a minute of play experience for every 60 s) while the scene runs.
class ExpSystem : public Component {
public:
    PlayerState* playerState = nullptr;
    ExpClock clock;

protected:
    void Update(float dt) override;
};

}  // namespace ruvi
