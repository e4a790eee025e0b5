#pragma once

namespace ruvi {

// The rewarded-video events of an ad mediation service, delivered on the main thread. Of one
// showing, OnRewardedReward (watched to the end) comes before OnRewardedHidden (closed).
class IAdMediationListener {
public:
    virtual ~IAdMediationListener() = default;
    // The service is up; `consentDialogApplies` when the player lives where consent must be asked.
    virtual void OnSdkInitialized(bool /*consentDialogApplies*/) {}
    virtual void OnRewardedLoaded() {}
    virtual void OnRewardedLoadFailed() {}
    virtual void OnRewardedDisplayFailed() {}
    virtual void OnRewardedReward() {}
    virtual void OnRewardedHidden() {}
};

}  // namespace ruvi
