/*
 * Drives one ad mediation service and feeds its events back to the game. Calls go out through the
 * BaseAd overrides and answers return through the listener events, so Init must run first. A
 * showing starts in ShowVideo and ends in the base's ApplyReward, called from the reward or the
 * close event.
 */
#include "services/applovin_ad.h"

#include <cassert>

#include "platform/services/ad_mediation.h"
#include "platform/stores/preference_store.h"
#include "services/ads_analytics_manager.h"
#include "services/game_pause.h"

namespace ruvi {

ApplovinAd::~ApplovinAd() {
    // An adapter that never ran Init leaves the service's listener alone, as it may belong to
    // another object.
    if (listening_) network_.SetListener(nullptr);
}

void ApplovinAd::Init() {
    // Set before Initialize, so an event raised during that call is not missed.
    network_.SetListener(this);
    listening_ = true;
    network_.Initialize(sdkKey_);
}

void ApplovinAd::OnSdkInitialized(bool consentDialogApplies) {
    if (!consentDialogApplies) return;
    // No stored answer reads as -1 and asks the dialog; 1 applies true, and any other value, such
    // as 0, applies false.
    const int consent = preferences_.GetInt(CONSENT_KEY, CONSENT_NOT_ASKED);
    if (consent == CONSENT_NOT_ASKED) {
        AdsAnalyticsManager::consentObservers.Notify([](IConsentObserver& o) { o.OnConsentDialog(); });
        return;
    }
    // Through the facade, so the analytics services keep a refusal across restarts too.
    if (AdsAnalyticsManager::instance != nullptr) {
        AdsAnalyticsManager::instance->SetGDRP(consent == CONSENT_GIVEN);
    } else {
        SetGDRP(consent == CONSENT_GIVEN);
    }
}

void ApplovinAd::SetGDRP(bool value) {
    network_.SetHasUserConsent(value);
}

void ApplovinAd::LoadRewarded() {
    if (network_.IsRewardedReady()) return;
    // Told before the load is requested: should the service answer at once, ready still comes
    // after not ready.
    AdsAnalyticsManager::rewardedObservers.Notify([](IRewardedObserver& o) { o.OnRewardedNotReady(); });
    network_.LoadRewarded(GetRewardedUnit());
}

bool ApplovinAd::IsLoadedVideo() {
    return network_.IsRewardedReady();
}

void ApplovinAd::ShowVideo(RewardedVideoCallback callback) {
    assert(gamePause && "an ad adapter needs the game pause before it shows videos");
    rewardedVideoCallback = std::move(callback);
    if (network_.ShowRewarded(GetRewardedUnit())) gamePause->Pause();
}

std::string ApplovinAd::NetworkName() const {
    return network_.Name();
}

void ApplovinAd::OnRewardedLoaded() {
    AdsAnalyticsManager::rewardedObservers.Notify([](IRewardedObserver& o) { o.OnRewardedReady(); });
}

void ApplovinAd::OnRewardedReward() {
    ApplyReward(true);
}

void ApplovinAd::OnRewardedHidden() {
    // After a reward the callback is already taken, so this false changes nothing; a video closed
    // without one gives false.
    ApplyReward(false);
}

}  // namespace ruvi
