#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "services/analytics.h"

namespace ruvi {

class IEventAnalyticsService;

// The analytics adapter that reports the game's milestones as the events and parameter keys a
// dashboard expects ("level_finish", "quest_finish", "tutorial_finish", "video_ads_watch",
// "rate", "payment_succeed"); numbers go as decimal text. Consent switches the service's
// statistics sending. The service must outlive the adapter.
class AppmetricaAnalytics final : public IAnalytics {
public:
    explicit AppmetricaAnalytics(IEventAnalyticsService& service) : service_(service) {}

    std::string ServiceName() const override;
    void SetGDRP(bool value) override;
    void ShowRewarded(const std::string& placement, const std::string& network) override;
    void Purchase(const std::string& productId, const std::string& currency, float price) override;
    void TutorialShown(int id) override;
    void QuestComplete(int id) override;
    void Level(int wave, int num) override;
    void Rate(int stars) override;

private:
    void Report(const char* event, const nlohmann::ordered_json& params);

    IEventAnalyticsService& service_;
};

}  // namespace ruvi
