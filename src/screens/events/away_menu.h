#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class NavigationService;
class PlayerState;
class PopupFrame;
class ShadowText;
struct ScreenContext;

// The welcome back ("Away"): the first screen after a long absence says how long the game was
// closed, what the fishnet gathered meanwhile and how many chests became ready to open.
class AwayMenu : public Component, public IStateObserver {
public:
    static constexpr const char* NAME = "Away";
    // Shorter absences pass without a word.
    static constexpr double SHOWN_AFTER_SECONDS = 15 * 60;

    PlayerState* playerState = nullptr;
    NavigationService* navigation = nullptr;
    Handle<ShadowText> timeText;
    Handle<ShadowText> fishnetText;
    Handle<ShadowText> chestsText;
    Handle<PopupFrame> frame;

    void Attach(PlayerState& state, NavigationService& navigationService);
    void OnStateInit() override;
    void Show();

private:
    ObserverSubscriptions subs_;
};

AwayMenu& BuildAwayMenu(const ScreenContext& context);

}  // namespace ruvi
