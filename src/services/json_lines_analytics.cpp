/*
 * Writes each analytics call as one timestamped line in a JSON log. The public methods only name
 * the event and turn its values into text; Report adds the time and appends the line, so the line
 * format is decided there alone.
 */
#include "services/json_lines_analytics.h"

#include <fmt/format.h>

#include "platform/services/clock.h"
#include "platform/services/utc_time.h"

namespace ruvi {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, const IClock& clock)
    : log_(std::move(file)), clock_(clock) {}

void JsonLinesAnalytics::Init() {
    // With no parameters given, the line carries an empty "params" object rather than null.
    Report("Init");
}

void JsonLinesAnalytics::SetGDRP(bool value) {
    // Written as the text "true" or "false", since all parameter values are text.
    Report("SetGDRP", {{"value", value ? "true" : "false"}});
}

void JsonLinesAnalytics::ShowInterstitial() {
    Report("ShowInterstitial");
}

void JsonLinesAnalytics::ShowRewarded(const std::string& placement) {
    Report("ShowRewarded", {{"placement", placement}});
}

void JsonLinesAnalytics::Purchase(const std::string& productId, const std::string& currency, float price) {
    // The shortest text that reads back as the same float.
    Report("Purchase", {{"productId", productId}, {"currency", currency}, {"price", fmt::format("{}", price)}});
}

void JsonLinesAnalytics::TutorialShown(int id) {
    Report("TutorialShown", {{"id", std::to_string(id)}});
}

void JsonLinesAnalytics::QuestComplete(int id) {
    Report("QuestComplete", {{"id", std::to_string(id)}});
}

void JsonLinesAnalytics::Level(int wave, int num) {
    // Level(2, 5) writes level "5" and wave "2", the reverse of the argument order.
    Report("Level", {{"level", std::to_string(num)}, {"wave", std::to_string(wave)}});
}

void JsonLinesAnalytics::Rate(int stars) {
    Report("Rate", {{"stars", std::to_string(stars)}});
}

void JsonLinesAnalytics::Report(const char* event, nlohmann::ordered_json params) {
    log_.Append({{"time", FormatUtcTime(clock_.UtcNow())}, {"event", event}, {"params", std::move(params)}});
}

}  // namespace ruvi
