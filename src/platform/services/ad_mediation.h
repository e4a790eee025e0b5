#pragma once

#include <string>

#include "platform/services/service_key.h"

namespace ruvi {

class IAdMediationListener;

// An ad mediation service with rewarded videos, as the game's ad adapters see it. Loads and
// showings finish later, through the listener's events.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;
    // The network's own name, as analytics reports which network served a video.
    virtual std::string Name() const = 0;
    // The one receiver of the events; nullptr stops them. Not owned.
    virtual void SetListener(IAdMediationListener* listener) = 0;
    // Starts the service with the game's SDK key; OnSdkInitialized tells when it is up.
    virtual void Initialize(const ServiceKey& sdkKey) = 0;
    // The player's answer to the consent dialog; until it is given, ads are not personalised.
    virtual void SetHasUserConsent(bool consent) = 0;
    // Starts fetching a video for `unit`; ignored while one is being fetched or is ready.
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady() const = 0;
    // Starts the ready video; false (and OnRewardedDisplayFailed) when it cannot be shown.
    virtual bool ShowRewarded(const std::string& unit) = 0;
};

}  // namespace ruvi
