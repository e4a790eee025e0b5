#pragma once

#include <filesystem>

#include "platform/services/event_analytics_service.h"
#include "platform/services/json_lines_log.h"

namespace ruvi {

class IClock;

// The event analytics service of this machine: every event it is sent becomes one line of its
// JSON-lines file, {"time": UTC text, "event": name, "params": {text values}}, as a dashboard
// would receive it. While statistics sending is off, events are dropped; each switch of it is a
// line of its own ("statistics_sending", {"enabled": "false"}), so a gap can be explained.
class LocalEventAnalytics final : public IEventAnalyticsService {
public:
    static constexpr const char* FILE_NAME = "appmetrica.jsonl";
    static constexpr const char* STATISTICS_SENDING = "statistics_sending";
    static constexpr const char* NAME = "local-analytics";

    LocalEventAnalytics(std::filesystem::path file, const IClock& clock);

    std::string Name() const override { return NAME; }
    void ReportEvent(const std::string& name, const nlohmann::ordered_json& params) override;
    void SetStatisticsSending(bool enabled) override;

    bool IsSending() const { return sending_; }
    const std::filesystem::path& Path() const { return log_.Path(); }

private:
    JsonLinesLog log_;
    const IClock& clock_;
    bool sending_ = true;
};

}  // namespace ruvi
