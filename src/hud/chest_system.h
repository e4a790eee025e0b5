#pragma once

#include "platform/core/component.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerState;

// Counts every held chest down to its free opening while the scene runs (and while the window is
// minimised), and applies time skips. The countdowns reach the save with the gold timer's 5 s
// save and at every skip.
class ChestSystem : public Component, public ITimeObserver {
public:
    PlayerState* playerState = nullptr;

    void OnTime(float time) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    ObserverSubscriptions subs_;
};

}  // namespace ruvi
