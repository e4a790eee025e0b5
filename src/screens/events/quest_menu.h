#pragma once

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class GameObject;
class NavigationService;
class PlayerState;
class PopupFrame;
class ProgressBar;
class RectTransform;
class ShadowText;

// The quest screen: the quest next in line while it is still being worked on, with its number,
// task, pearl reward and progress, an OK button (Rate for a rating quest, which opens the rating
// screen) and Skip for the quests that may be skipped. The quest button opens it while no solved
// quest waits. Lives on an object of its own that stays active; the popup is `frame`'s.
class QuestMenu : public Component, public IEventObserver, public ILocalizationObserver {
public:
    static constexpr const char* NAME = "Quest";
    static constexpr const char* RATE_SCREEN = "Rate";

    PlayerState* playerState = nullptr;
    NavigationService* navigation = nullptr;
    Handle<PopupFrame> frame;
    Handle<ShadowText> title;
    Handle<ShadowText> desc;
    Handle<ShadowText> rewardText;
    Handle<ShadowText> claimText;
    Handle<ProgressBar> progress;
    Handle<GameObject> skipButton;
    Handle<RectTransform> okButton;

    void OnEventCallback(const PlayerEventPtr& e) override;
    void Localize() override;
    void Show();
    void UpdateData();
    void Hide();
    void OK();
    void Skip();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ObserverSubscriptions subs_;
};

}  // namespace ruvi
