#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ruvi {

// An analytics service that takes named events with text parameters (kept in the order given)
// and can be told to stop sending statistics.
class IEventAnalyticsService {
public:
    virtual ~IEventAnalyticsService() = default;
    // The service's own name; the consent question says what the service of this name does with data.
    virtual std::string Name() const = 0;
    virtual void ReportEvent(const std::string& name, const nlohmann::ordered_json& params) = 0;
    virtual void SetStatisticsSending(bool enabled) = 0;
};

}  // namespace ruvi
