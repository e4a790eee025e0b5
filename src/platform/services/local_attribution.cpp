/*
 * Turns a request to start into one log line; the app id and key must be set first, as the line
 * and its outcome depend on them.
 */
#include "platform/services/local_attribution.h"

#include "platform/services/clock.h"
#include "platform/services/utc_time.h"

namespace ruvi {

LocalAttribution::LocalAttribution(std::filesystem::path file, const IClock& clock)
    : log_(std::move(file)), clock_(clock) {}

void LocalAttribution::StartSdk(const ServiceKey& key, const std::string& callbackObject) {
    if (started_) return;
    // Without the empty test, two unset keys would match and count as a start.
    const bool keyed = !key.Empty() && key == devKey_;
    started_ = keyed;
    log_.Append({{"time", FormatUtcTime(clock_.UtcNow())},
                 {"event", keyed ? "start" : "start_refused"},
                 {"appId", appId_},
                 {"callbackObject", callbackObject},
                 {"devKey", key.Empty() ? "none" : (keyed ? "given" : "differs from the one set")}});
}

}  // namespace ruvi
