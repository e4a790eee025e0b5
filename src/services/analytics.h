#pragma once

#include <string>

namespace ruvi {

// One analytics service as the facade drives it; every event does nothing unless the service's
// adapter reports it.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Init() {}
    // The name of the outside service behind the adapter ("" for none).
    virtual std::string ServiceName() const { return ""; }
    virtual void SetGDRP(bool /*value*/) {}
    virtual void ShowInterstitial() {}
    // `network`: the name of the ad network whose adapter showed the video.
    virtual void ShowRewarded(const std::string& /*placement*/, const std::string& /*network*/) {}
    virtual void Purchase(const std::string& /*productId*/, const std::string& /*currency*/, float /*price*/) {}
    virtual void TutorialShown(int /*id*/) {}
    virtual void QuestComplete(int /*id*/) {}
    virtual void Level(int /*wave*/, int /*num*/) {}
    virtual void Rate(int /*stars*/) {}
};

}  // namespace ruvi
