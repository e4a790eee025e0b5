#pragma once

#include <filesystem>
#include <string>

#include "platform/services/attribution_service.h"
#include "platform/services/json_lines_log.h"

namespace ruvi {

class IClock;

// The attribution service of this machine: each start is one line of its JSON-lines file with
// the app id, the callback object and whether a developer key was given (never the key itself).
// A start without a key is recorded as refused, as the real service would refuse it; a second
// start in one run is ignored.
class LocalAttribution final : public IAttributionService {
public:
    static constexpr const char* FILE_NAME = "appsflyer.jsonl";
    static constexpr const char* NAME = "local-attribution";

    LocalAttribution(std::filesystem::path file, const IClock& clock);

    std::string Name() const override { return NAME; }
    void SetDevKey(const ServiceKey& key) override { devKey_ = key; }
    void SetAppId(const std::string& appId) override { appId_ = appId; }
    void StartSdk(const ServiceKey& key, const std::string& callbackObject) override;

    bool IsStarted() const { return started_; }
    const std::filesystem::path& Path() const { return log_.Path(); }

private:
    JsonLinesLog log_;
    const IClock& clock_;
    ServiceKey devKey_;
    std::string appId_;
    bool started_ = false;
};

}  // namespace ruvi
