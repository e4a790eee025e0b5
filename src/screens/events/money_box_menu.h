#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class ClaimButtons;
class NavigationService;
class PlayerState;
class ShadowText;
struct PlayerChest;
struct ScreenContext;

// The money-box screen ("Money Box"): a money box caught while fishing pays a stretch of fishing
// income, twice that after a video, and goes. Closing the screen without claiming keeps the box.
class MoneyBoxMenu : public Component, public IEventObserver {
public:
    static constexpr const char* NAME = "Money Box";

    PlayerState* playerState = nullptr;
    NavigationService* navigation = nullptr;
    Handle<ShadowText> rewardText;
    Handle<ClaimButtons> claim;
    // The money box on display.
    std::shared_ptr<PlayerChest> playerChest;

    void Attach(PlayerState& state, NavigationService& navigationService);
    void OnEventCallback(const PlayerEventPtr& e) override;
    double GetReward() const;
    void Show();
    // Pays `bonus` times the reward, only while the box on display is still held.
    void Claim(int bonus);

private:
    ObserverSubscriptions subs_;
};

MoneyBoxMenu& BuildMoneyBoxMenu(const ScreenContext& context);

}  // namespace ruvi
