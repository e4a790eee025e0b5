#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class ClaimButtons;
class IRandomSource;
class NavigationService;
class PlayerState;
class ShadowText;
struct PlayerChest;
struct ScreenContext;

// The pearl chest screen ("PearlChest"): the range of pearls the chest holds; after a rewarded
// video it pays a random amount within that range and goes. Without the video it stays held.
class PearlChestMenu : public Component, public IEventObserver {
public:
    static constexpr const char* NAME = "PearlChest";

    PlayerState* playerState = nullptr;
    NavigationService* navigation = nullptr;
    IRandomSource* random = nullptr;
    std::shared_ptr<PlayerChest> chest;
    Handle<ShadowText> valueText;
    Handle<ClaimButtons> claim;

    void Attach(PlayerState& state, NavigationService& navigationService, IRandomSource& randomSource);
    void OnEventCallback(const PlayerEventPtr& e) override;
    void Show();
    // The video's reward: pays once, only while the chest on display is still held.
    void Reward();
    void Close();

private:
    ObserverSubscriptions subs_;
};

PearlChestMenu& BuildPearlChestMenu(const ScreenContext& context);

}  // namespace ruvi
