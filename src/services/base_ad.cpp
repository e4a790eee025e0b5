/*
 * Picks the ad unit for the platform and delivers each showing's result once, a frame later.
 */
#include "services/base_ad.h"

#include <cassert>
#include <utility>

#include "services/game_pause.h"

namespace ruvi {

const std::string& BaseAd::GetInterstitialUnit() const {
    return runsOnAndroid ? interstitialAndroidAdUnitId : interstitialIosAdUnitId;
}

const std::string& BaseAd::GetRewardedUnit() const {
    return runsOnAndroid ? rewardedAndroidAdUnitId : rewardedIosAdUnitId;
}

const std::string& BaseAd::GetBannerUnit() const {
    return runsOnAndroid ? bannerAndroidAdUnitId : bannerIosAdUnitId;
}

void BaseAd::ApplyReward(bool result) {
    if (!rewardedVideoCallback) return;
    assert(gamePause && "an ad adapter needs the game pause before it shows videos");
    // Emptying the member first makes a close after a reward find nothing, so the player's true
    // result stands.
    RewardedVideoCallback callback = std::exchange(rewardedVideoCallback, nullptr);
    // The queued call holds the pause, not the adapter, which may be gone by then.
    IGamePause* pause = gamePause;
    pause->NextFrame([callback = std::move(callback), result, pause] {
        callback(result);
        pause->Resume();
    });
}

}  // namespace ruvi
