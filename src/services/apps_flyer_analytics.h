#pragma once

#include <string>

#include "platform/services/service_key.h"
#include "services/analytics.h"

namespace ruvi {

class IAttributionService;

// The attribution adapter: Init hands the developer key (a setting, see ServiceKeys) and the
// app's package id to the attribution service and starts it; it reports no events itself. The
// service must outlive the adapter.
class AppsFlyerAnalytics final : public IAnalytics {
public:
    // The scene object named as the receiver of the service's callbacks.
    static constexpr const char* CALLBACK_OBJECT = "AdsAnalytics";

    AppsFlyerAnalytics(IAttributionService& service, ServiceKey devKey, std::string packageId)
        : key(std::move(devKey)), service_(service), packageId_(std::move(packageId)) {}

    ServiceKey key;
    // The iOS application id of the build; the service is not given it.
    std::string IOS_AppId;

    void Init() override;
    std::string ServiceName() const override;

private:
    IAttributionService& service_;
    std::string packageId_;
};

}  // namespace ruvi
