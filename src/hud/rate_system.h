#pragma once

#include "hud/rate_state.h"
#include "platform/core/component.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class IPreferenceStore;
class IRemoteSettings;
class NavigationService;
class PlayerState;

// Asks for a rating at most twice: at the first level start on or past the "rate_first" level
// (remote settings, default 1) and again past "rate_second" (default 3), unless the player has
// answered. A prompt due while another popup is open waits until the player has closed it.
class RateSystem : public Component, public IWaveObserver {
public:
    static constexpr const char* RATE_ELEMENT = "Rate";

    PlayerState* playerState = nullptr;
    IPreferenceStore* preferences = nullptr;
    const IRemoteSettings* settings = nullptr;
    NavigationService* navigation = nullptr;
    RateState rateState;

    void CheckStatus();
    void CreateEvent();
    bool PromptWaiting() const { return waiting_; }
    void OnLevelStart() override { CheckStatus(); }

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    bool waiting_ = false;
    ObserverSubscriptions subscriptions_;
};

}  // namespace ruvi
