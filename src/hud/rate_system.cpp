#include "hud/rate_system.h"

#include "platform/core/scene.h"
#include "platform/services/remote_settings.h"
#include "platform/ui/navigation_service.h"
#include "state/player_state.h"
#include "ui_kit/kit_context.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

void RateSystem::Awake() {
    // Before the HUD restores the state, so the first level start of a run is seen.
    subscriptions_.Add(playerState->waveObservers, static_cast<IWaveObserver*>(this));
    rateState.Load(*preferences);
}

void RateSystem::CheckStatus() {
    if (rateState.done) return;
    bool* stage = nullptr;
    const char* key = nullptr;
    int threshold = 0;
    if (!rateState.first) {
        stage = &rateState.first;
        key = RateState::FIRST_KEY;
        threshold = 1;
    } else if (!rateState.second) {
        stage = &rateState.second;
        key = RateState::SECOND_KEY;
        threshold = 3;
    } else {
        return;
    }
    threshold = settings->GetInt(key, threshold);
    if (playerState->levelNumber < threshold) return;
    *stage = true;
    rateState.Save(*preferences);
    CreateEvent();
}

void RateSystem::CreateEvent() {
    waiting_ = true;
}

void RateSystem::Update(float /*dt*/) {
    if (!waiting_) return;
    // Never over a popup the player opened, nor over a video: it waits its turn.
    const PopupStack* popups = PopupStack::Find(GetScene());
    if ((popups != nullptr && popups->AnyOpen()) || GetScene().IsPaused()) return;
    waiting_ = false;
    navigation->Show(FISHER_CATEGORY, RATE_ELEMENT, true);
}

}  // namespace ruvi
