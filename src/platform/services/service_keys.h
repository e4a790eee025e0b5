#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/service_key.h"

namespace ruvi {

// The keys of the outside services, read from "service_keys.json" in the data folder:
//   { "applovin_sdk_key": "…86 letters, digits and hyphens…", "appsflyer_dev_key": "…22 letters and digits…" }
// Both are optional; an absent key is empty (this build ships none), and the services then run
// without one. Values never appear in messages.
struct ServiceKeys {
    static constexpr const char* FILE_NAME = "service_keys.json";
    static constexpr const char* AD_SDK_KEY = "applovin_sdk_key";
    static constexpr const char* ATTRIBUTION_DEV_KEY = "appsflyer_dev_key";

    ServiceKey adSdkKey;
    ServiceKey attributionDevKey;
};

struct ServiceKeysFile {
    ServiceKeys keys;
    // One message per fault, naming the file, the key and the rule; a faulty key stays empty.
    std::vector<std::string> problems;
};

// A missing file gives empty keys without a problem. A file that others than its owner may read
// is used, with a warning to restrict it. Problems are also logged as warnings.
ServiceKeysFile LoadServiceKeys(const std::filesystem::path& file);

}  // namespace ruvi
