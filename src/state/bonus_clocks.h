#pragma once

#include <string>

namespace ruvi {

class PlayerState;
enum class PlayerEventType : int;

// Runs gold mode and the two timed bonuses down: each shows as its event on the strip while it
// runs and goes with its event when its time is up; the end of gold mode tells the damage
// observers.
class BonusClocks {
public:
    // Whether these clocks put each event up.
    bool isGoldEvent = false;
    bool isBonusEvent = false;
    bool isCritEvent = false;

    void Run(PlayerState& state, float dt);

private:
    void RunGold(PlayerState& state, float dt);
    // One timed bonus: its flag, time left and whether its event is up.
    static void RunBonus(PlayerState& state, float dt, bool& on, float& time, bool& hasEvent, PlayerEventType type,
                         const std::string& icon);
};

}  // namespace ruvi
