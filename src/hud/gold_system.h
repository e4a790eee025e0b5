#pragma once

#include <string>

#include "platform/core/component.h"

namespace ruvi {

class PlayerState;
enum class PlayerEventType : int;

// Runs gold mode and the two timed bonuses down: each shows as its event on the strip while it
// runs and goes with its event when its time is up. Saves the gold state on the first frame and
// every SAVE_INTERVAL seconds after, and the chests' countdowns with it.
class GoldSystem : public Component {
public:
    static constexpr float SAVE_INTERVAL = 5;

    PlayerState* playerState = nullptr;
    bool isGoldEvent = false;
    bool isBonusEvent = false;
    bool isCritEvent = false;
    float saveTimer = 0;

protected:
    void Update(float dt) override;

private:
    void AddEvent(PlayerEventType type, const std::string& icon);
    void RunGold(float dt);
    // One timed bonus: its flag, time left and whether this system put its event up.
    void RunBonus(float dt, bool& on, float& time, bool& hasEvent, PlayerEventType type, const std::string& icon);
};

}  // namespace ruvi
