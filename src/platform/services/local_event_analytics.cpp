/*
 * Logs reported events and changes of the sending switch in call order; the switch starts on and
 * gates events only.
 */
#include "platform/services/local_event_analytics.h"

#include "platform/services/clock.h"
#include "platform/services/utc_time.h"

namespace ruvi {

LocalEventAnalytics::LocalEventAnalytics(std::filesystem::path file, const IClock& clock)
    : log_(std::move(file)), clock_(clock) {}

void LocalEventAnalytics::ReportEvent(const std::string& name, const nlohmann::ordered_json& params) {
    if (!sending_) return;
    log_.Append({{"time", FormatUtcTime(clock_.UtcNow())}, {"event", name}, {"params", params}});
}

void LocalEventAnalytics::SetStatisticsSending(bool enabled) {
    // Setting the current value again writes nothing, so each such line marks a real change.
    // Turning off is logged too.
    if (enabled == sending_) return;
    sending_ = enabled;
    log_.Append({{"time", FormatUtcTime(clock_.UtcNow())},
                 {"event", STATISTICS_SENDING},
                 {"params", {{"enabled", enabled ? "true" : "false"}}}});
}

}  // namespace ruvi
