/*
 * Gives the attribution service its key and package id, then starts it with a named scene object
 * for callbacks.
 */
#include "services/apps_flyer_analytics.h"

#include "platform/services/attribution_service.h"

namespace ruvi {

void AppsFlyerAnalytics::Init() {
    service_.SetDevKey(key);
    service_.SetAppId(packageId_);
    service_.StartSdk(key, CALLBACK_OBJECT);
}

std::string AppsFlyerAnalytics::ServiceName() const {
    return service_.Name();
}

}  // namespace ruvi
