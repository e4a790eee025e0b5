#pragma once

#include "platform/services/ad_mediation_listener.h"
#include "platform/services/service_key.h"
#include "services/base_ad.h"

namespace ruvi {

class IAdMediation;
class IPreferenceStore;

// The ad network adapter over an ad mediation service: starts the service with the SDK key,
// applies the player's stored consent once the service is up (or has the consent dialog asked
// when there is no answer yet), loads and shows on the platform's rewarded unit, pauses the game
// while a video plays, and turns the service's reward and close events into the result for the
// player's callback. Interstitials and banners keep the base behaviour (the local service has
// none).
class ApplovinAd final : public BaseAd, private IAdMediationListener {
public:
    // Preference with the player's answer; the consent dialog writes it.
    static constexpr const char* CONSENT_KEY = "consent";
    static constexpr int CONSENT_NOT_ASKED = -1;
    static constexpr int CONSENT_GIVEN = 1;

    // `network` and `preferences` must outlive the adapter.
    ApplovinAd(IAdMediation& network, const IPreferenceStore& preferences, ServiceKey sdkKey)
        : network_(network), preferences_(preferences), sdkKey_(std::move(sdkKey)) {}
    ~ApplovinAd() override;

    // Starts listening to the service's events and starts the service.
    void Init() override;
    void SetGDRP(bool value) override;
    // Nothing when a video is ready; otherwise tells the rewarded observers that none is and asks
    // the service for one.
    void LoadRewarded() override;
    bool IsLoadedVideo() override;
    // Keeps the callback and starts the video; the game is paused only when it really starts,
    // so a failed showing leaves the game running with the callback stored.
    void ShowVideo(RewardedVideoCallback callback) override;
    std::string NetworkName() const override;

private:
    void OnSdkInitialized(bool consentDialogApplies) override;
    void OnRewardedLoaded() override;
    void OnRewardedReward() override;
    void OnRewardedHidden() override;

    IAdMediation& network_;
    const IPreferenceStore& preferences_;
    ServiceKey sdkKey_;
    bool listening_ = false;
};

}  // namespace ruvi
