#pragma once

#include <string>

#include "platform/services/service_key.h"

namespace ruvi {

// An install-attribution service: it is given its developer key and the app's id, then started.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    // The service's own name; the consent question says what the service of this name does with data.
    virtual std::string Name() const = 0;
    virtual void SetDevKey(const ServiceKey& key) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    // `callbackObject` names the scene object that would receive the service's answers.
    virtual void StartSdk(const ServiceKey& key, const std::string& callbackObject) = 0;
};

}  // namespace ruvi
