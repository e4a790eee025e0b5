#pragma once

#include "platform/core/component.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerState;

// Fills the fishnet while the game runs (and while the window is minimised), up to its capacity,
// and puts the fishnet's button into the player-event strip once the net earns anything (a
// net-income upgrade or item), and marks that button in the step in which the net overflows. The
// time boost adds its two hours of filling at once. Nothing of the net is saved: each run starts
// empty.
class FishnetSystem : public Component, public IUpgradeObserver, public ISlotObserver, public ITimeObserver {
public:
    static constexpr float EVENT_DELAY = 2;

    PlayerState* playerState = nullptr;
    bool eventVisible = false;

    void RewardTime(float time);
    void CreateEvent();
    void OnTime(float time) override { RewardTime(time); }
    void OnUpgrade(UpgradeType upgradeType) override;
    void OnSlot(int index) override;

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    ObserverSubscriptions subs_;
};

}  // namespace ruvi
