#pragma once

#include "platform/core/component.h"
#include "state/bonus_clocks.h"

namespace ruvi {

class PlayerState;

// Runs gold mode and the two timed bonuses down (BonusClocks) while the scene runs. Saves the gold state on the first frame and
// every SAVE_INTERVAL seconds after, and the chests' countdowns with it.
class GoldSystem : public Component {
public:
    static constexpr float SAVE_INTERVAL = 5;

    PlayerState* playerState = nullptr;
    BonusClocks clocks;
    float saveTimer = 0;

protected:
    void Update(float dt) override;
};

}  // namespace ruvi
