/*
 * Runs rewarded videos over the local mediation service. Init must come first, as it registers for
 * the events that report a loaded video and finish a showing.
 */
#include "services/local_video_ad.h"

#include <cassert>

#include "platform/services/ad_mediation.h"
#include "services/ads_analytics_manager.h"
#include "services/game_pause.h"

namespace ruvi {

LocalVideoAd::~LocalVideoAd() {
    if (listening_) network_.SetListener(nullptr);
}

void LocalVideoAd::Init() {
    network_.SetListener(this);
    listening_ = true;
}

void LocalVideoAd::SetGDRP(bool value) {
    network_.SetHasUserConsent(value);
}

void LocalVideoAd::LoadRewarded() {
    if (network_.IsRewardedReady()) return;
    // Sent before the request, so a load that finishes inside LoadRewarded still leaves "ready" as
    // the last news.
    AdsAnalyticsManager::rewardedObservers.Notify([](IRewardedObserver& o) { o.OnRewardedNotReady(); });
    network_.LoadRewarded(GetRewardedUnit());
}

bool LocalVideoAd::IsLoadedVideo() {
    return network_.IsRewardedReady();
}

void LocalVideoAd::ShowVideo(RewardedVideoCallback callback) {
    assert(gamePause && "an ad adapter needs the game pause before it shows videos");
    rewardedVideoCallback = std::move(callback);
    if (network_.ShowRewarded(GetRewardedUnit())) gamePause->Pause();
}

void LocalVideoAd::OnRewardedLoaded() {
    AdsAnalyticsManager::rewardedObservers.Notify([](IRewardedObserver& o) { o.OnRewardedReady(); });
}

void LocalVideoAd::OnRewardedReward() {
    ApplyReward(true);
}

// After a reward the callback is already taken, so this reports false only for a video closed
// without one.
void LocalVideoAd::OnRewardedHidden() {
    ApplyReward(false);
}

}  // namespace ruvi
