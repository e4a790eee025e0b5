#pragma once

namespace ruvi {

class PlayerState;

// A minute of play experience for every MINUTE seconds played, at most one a tick: the HUD's
// ExpSystem and the balance simulator run the same clock.
class ExpClock {
public:
    static constexpr float MINUTE = 60;

    float time = 0;

    void Run(PlayerState& state, float dt);
};

}  // namespace ruvi
