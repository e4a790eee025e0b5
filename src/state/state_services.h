#pragma once

namespace ruvi {

class IClock;
class IPreferenceStore;
class IRandomSource;
class IRemoteSettings;
class ISaveStore;

// The outside facilities the rules reach, handed in by the app (real ones) or a test (fakes).
// None is owned; all must outlive the PlayerState.
struct StateServices {
    ISaveStore* saveStore = nullptr;
    IPreferenceStore* preferences = nullptr;
    IRemoteSettings* settings = nullptr;
    IRandomSource* random = nullptr;
    IClock* clock = nullptr;
};

}  // namespace ruvi
