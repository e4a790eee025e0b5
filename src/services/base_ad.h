#pragma once

#include <string>

#include "platform/services/device_platform.h"
#include "services/rewarded_video_callback.h"

namespace ruvi {

class IGamePause;

// One ad network as the facade drives it, with the ad units of the build. The base answers "no
// ad ready" (banners count as ready) and does nothing; adapters override what their network
// offers. ApplyReward hands a showing's result to the player's callback.
class BaseAd {
public:
    BaseAd() = default;
    BaseAd(const BaseAd&) = delete;
    BaseAd& operator=(const BaseAd&) = delete;
    virtual ~BaseAd() = default;

    std::string interstitialAndroidAdUnitId;
    std::string interstitialIosAdUnitId;
    std::string rewardedAndroidAdUnitId;
    std::string rewardedIosAdUnitId;
    std::string bannerAndroidAdUnitId;
    std::string bannerIosAdUnitId;
    // The callback of the video being shown; empty when none waits.
    RewardedVideoCallback rewardedVideoCallback;
    // Which platform's units are used; the device's own unless a test says otherwise.
    bool runsOnAndroid = IsAndroid();
    // Delivers results on the next frame and lifts the pause; set before the first ApplyReward.
    IGamePause* gamePause = nullptr;

    const std::string& GetInterstitialUnit() const;
    const std::string& GetRewardedUnit() const;
    const std::string& GetBannerUnit() const;

    virtual void Init() {}
    virtual void LoadInterstitial() {}
    virtual void LoadRewarded() {}
    virtual void LoadBanner() {}
    virtual bool IsLoadedInterstitial() { return false; }
    virtual bool IsLoadedVideo() { return false; }
    virtual bool IsLoadedBanner() { return true; }
    virtual void Showinterstitial() {}
    virtual void ShowVideo(RewardedVideoCallback /*callback*/) {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void SetGDRP(bool /*value*/) {}
    // The ad network this adapter shows videos from, as analytics names it.
    virtual std::string NetworkName() const { return ""; }
    // The first result of a showing wins: it takes the stored callback, and on the next frame
    // calls it with `result` and resumes the game. Without a stored callback nothing happens.
    virtual void ApplyReward(bool result);
};

}  // namespace ruvi
