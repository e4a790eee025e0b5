#pragma once

#include "platform/services/ad_mediation_listener.h"
#include "services/base_ad.h"

namespace ruvi {

class IAdMediation;

// The rewarded-video adapter over an ad mediation service on this machine: loads and shows on
// the platform's rewarded unit, pauses the game while a video plays, and turns the service's
// reward and close events into the result for the player's callback. Interstitials and banners
// keep the base behaviour (this service has none).
class LocalVideoAd final : public BaseAd, private IAdMediationListener {
public:
    explicit LocalVideoAd(IAdMediation& network) : network_(network) {}
    ~LocalVideoAd() override;

    // Starts listening to the service's events.
    void Init() override;
    void SetGDRP(bool value) override;
    // Nothing when a video is ready; otherwise tells the rewarded observers that none is and asks
    // the service for one.
    void LoadRewarded() override;
    bool IsLoadedVideo() override;
    // Keeps the callback and starts the video; the game is paused only when it really starts,
    // so a failed showing leaves the game running with the callback stored.
    void ShowVideo(RewardedVideoCallback callback) override;

private:
    void OnRewardedLoaded() override;
    void OnRewardedReward() override;
    void OnRewardedHidden() override;

    IAdMediation& network_;
    bool listening_ = false;
};

}  // namespace ruvi
