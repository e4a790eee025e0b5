/*
 * Turns each milestone call into one named event with a small JSON object of text parameters and
 * passes it to the analytics service through Report. The adapter keeps no state of its own.
 * Interstitials are not overridden here, so showing one reports nothing.
 */
#include "services/appmetrica_analytics.h"

#include <fmt/format.h>

#include "platform/services/event_analytics_service.h"

namespace ruvi {

void AppmetricaAnalytics::SetGDRP(bool value) {
    service_.SetStatisticsSending(value);
}

std::string AppmetricaAnalytics::ServiceName() const {
    return service_.Name();
}

void AppmetricaAnalytics::ShowRewarded(const std::string& placement, const std::string& network) {
    Report("video_ads_watch", {{"ad_type", "rewarded"}, {"placement", placement}, {"network", network}});
}

void AppmetricaAnalytics::Purchase(const std::string& productId, const std::string& currency, float price) {
    // The shortest text that reads back as the same float.
    Report("payment_succeed", {{"inapp_id", productId}, {"currency", currency}, {"price", fmt::format("{}", price)}});
}

void AppmetricaAnalytics::TutorialShown(int id) {
    Report("tutorial_finish", {{"quest", std::to_string(id)}});
}

void AppmetricaAnalytics::QuestComplete(int id) {
    Report("quest_finish", {{"quest", std::to_string(id)}});
}

void AppmetricaAnalytics::Level(int wave, int num) {
    // The keys go out in the opposite order to the arguments: Level(2, 7) sends level "7", then
    // wave "2".
    Report("level_finish", {{"level", std::to_string(num)}, {"wave", std::to_string(wave)}});
}

void AppmetricaAnalytics::Rate(int stars) {
    Report("rate", {{"stars", std::to_string(stars)}});
}

// The ordered JSON type keeps the keys in the order they are written above.
void AppmetricaAnalytics::Report(const char* event, const nlohmann::ordered_json& params) {
    service_.ReportEvent(event, params);
}

}  // namespace ruvi
