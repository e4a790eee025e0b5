#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class GameObject;
class Image;
class NavigationService;
class PlayerState;
class ShadowText;
struct ScreenContext;

// The daily reward screen ("Daily"): the numbers of the coming days and the tiles of today's
// reward (an item with its count, pearls, experience); the claim pays the day and moves on.
class DailyMenu : public Component, public IEventObserver {
public:
    static constexpr const char* NAME = "Daily";
    static constexpr int DAY_ENTRIES = 5;

    // One tile of today's reward.
    struct TodayItem {
        Handle<GameObject> root;
        Handle<Image> image;
        Handle<ShadowText> countText;
    };

    PlayerState* playerState = nullptr;
    NavigationService* navigation = nullptr;
    std::vector<Handle<ShadowText>> dayItems;
    // 0 the item, 1 the pearls, 2 the experience.
    std::array<TodayItem, 3> todayItems;

    void Attach(PlayerState& state, NavigationService& navigationService);
    void OnEventCallback(const PlayerEventPtr& e) override;
    void Show();
    void SetDays();
    void Claim();

private:
    ObserverSubscriptions subs_;
};

DailyMenu& BuildDailyMenu(const ScreenContext& context);

}  // namespace ruvi
