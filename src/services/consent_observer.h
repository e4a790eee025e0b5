#pragma once

namespace ruvi {

// Told when the ad service says a consent dialog applies and the player has never answered it.
// Not owned by the facade's list: unregister before going away.
class IConsentObserver {
public:
    virtual ~IConsentObserver() = default;
    virtual void OnConsentDialog() {}
};

}  // namespace ruvi
