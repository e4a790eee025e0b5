#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class GameObject;
class NavigationService;
class PlayerState;
class ShadowText;
struct ScreenContext;

// The bonus screen ("Bonus"): the fish-value or the critical-hit bonus won on the lucky wheel,
// what it adds and how long it still runs. One countdown at a time: showing the other page (or
// the same again) replaces the running one.
class BonusMenu : public Component, public IEventObserver {
public:
    static constexpr const char* NAME = "Bonus";
    static constexpr float REFRESH_TIME = 1;
    enum class Page { Value, Crit };

    static BonusMenu* instance;

    PlayerState* playerState = nullptr;
    NavigationService* navigation = nullptr;
    Handle<GameObject> back;
    Handle<GameObject> backCrit;
    Handle<GameObject> icon;
    Handle<GameObject> iconCrit;
    Handle<ShadowText> valueText;
    Handle<ShadowText> timeText;
    Handle<ShadowText> bonusText;

    void Attach(PlayerState& state, NavigationService& navigationService);
    void OnEventCallback(const PlayerEventPtr& e) override;
    void ShowBonus();
    void ShowCritBonus();
    Page Shown() const { return page_; }
    // What a multiplier adds, as the screen says it: x2 doubles, so it adds 100 %.
    static int AddedPercent(int multiplier);

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void ShowPage(Page page);
    void Refresh();

    Page page_ = Page::Value;
    float sinceRefresh_ = 0;
    ObserverSubscriptions subs_;
};

BonusMenu& BuildBonusMenu(const ScreenContext& context);

}  // namespace ruvi
