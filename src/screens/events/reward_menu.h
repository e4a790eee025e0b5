#pragma once

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class ClaimButtons;
class NavigationService;
class PlayerState;
class PopupFrame;
class ShadowText;

// The reward screen: the solved quest next in line for its claim, paid with the plain claim or,
// after a rewarded video watched to its end, with VIDEO_BONUS pearls more; the pearls fly to the
// counter. It opens only while a solved quest waits (from the quest button, the quest tracker,
// the money box and the tutorial through `instance`). Lives on an object of its own that stays
// active; the popup is `frame`'s.
class RewardMenu : public Component, public IEventObserver, public IQuestObserver, public ILocalizationObserver {
public:
    static constexpr const char* NAME = "Reward";
    static constexpr const char* VIDEO_PLACEMENT = "quest";
    static constexpr int VIDEO_BONUS = 3;

    static inline RewardMenu* instance = nullptr;

    PlayerState* playerState = nullptr;
    NavigationService* navigation = nullptr;
    // What the plain claim adds to the quest's reward.
    int claimBonus = 0;
    Handle<PopupFrame> frame;
    Handle<ShadowText> title;
    Handle<ShadowText> desc;
    Handle<ShadowText> rewardText;
    Handle<ClaimButtons> buttons;

    void OnEventCallback(const PlayerEventPtr& e) override;
    void Localize() override;
    // Opens the screen when a solved quest waits; otherwise nothing.
    void Show();
    void UpdateData();
    void Claim(int bonus);
    void ClaimX2();
    bool QuestWaits() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ObserverSubscriptions subs_;
};

}  // namespace ruvi
