#pragma once

#include <map>
#include <string>

#include "platform/core/component.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerState;

// Counts what happened in a run for the headless summary: catches by fish kind, and bosses caught
// or escaped (a boss escapes when the boss time runs out while it is in the water).
class RunStats : public Component, public IFishDamageObserver {
public:
    PlayerState* playerState = nullptr;

    std::map<std::string, int> caughtByKind;  // by the kind's text key
    int bossesCaught = 0;
    int bossesEscaped = 0;

    void OnFishDamage(double value, FishBody& fish) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    bool bossTimeWasRunning_ = false;
};

}  // namespace ruvi
