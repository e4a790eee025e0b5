#pragma once

namespace ruvi {

// The rewarded-video events of an ad mediation service, delivered on the main thread. Of one
// showing, OnRewardedReward (watched to the end) comes before OnRewardedHidden (closed).
class IAdMediationListener {
public:
    virtual ~IAdMediationListener() = default;
    virtual void OnRewardedLoaded() {}
    virtual void OnRewardedLoadFailed() {}
    virtual void OnRewardedDisplayFailed() {}
    virtual void OnRewardedReward() {}
    virtual void OnRewardedHidden() {}
};

}  // namespace ruvi
