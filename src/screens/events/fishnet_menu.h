#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class ClaimButtons;
class GameObject;
class NavigationService;
class PlayerState;
class ProgressBar;
class ShadowText;
struct ScreenContext;

// The fishnet screen ("Fishnet"): what the net holds of its capacity, how fast it fills and what
// a unit pays; empties it for money, or for twice the money after a video. Opens from the
// fishnet's button in the event strip and refreshes each second while it is shown.
class FishnetMenu : public Component, public IEventObserver {
public:
    static constexpr const char* NAME = "Fishnet";
    static constexpr float REFRESH_TIME = 1;
    static constexpr float SECONDS_PER_HOUR = 3600;

    PlayerState* playerState = nullptr;
    NavigationService* navigation = nullptr;
    Handle<ShadowText> capacityText;
    Handle<ShadowText> fillrateText;
    Handle<ShadowText> priceText;
    Handle<ProgressBar> progressImage;
    std::vector<Handle<GameObject>> progressSprites;
    Handle<ClaimButtons> claim;

    // Listens to the event strip from now on, shown or not.
    void Attach(PlayerState& state, NavigationService& navigationService);
    void OnEventCallback(const PlayerEventPtr& e) override;
    void Show();
    void UpdateValues();
    void Claim();
    void ClaimX2();
    // The stage picture for a fill: the fill rounded to the nearest of `stages`; 0 for a fill that
    // is not a number (an empty net of no capacity).
    static int StageOf(double fill, int stages);

protected:
    void Update(float dt) override;

private:
    void Pay(double multiplier);

    float sinceRefresh_ = 0;
    ObserverSubscriptions subs_;
};

// Builds the fishnet screen under the context's popup canvas.
FishnetMenu& BuildFishnetMenu(const ScreenContext& context);

}  // namespace ruvi
