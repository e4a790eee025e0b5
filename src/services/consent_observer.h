#pragma once

namespace ruvi {

// Told when the ad service says a consent dialog applies and the player has never answered it,
// and whenever the player answers (the first time or again from the settings). Not owned by the
// facade's list: unregister before going away.
class IConsentObserver {
public:
    virtual ~IConsentObserver() = default;
    virtual void OnConsentDialog() {}
    virtual void OnConsentAnswered(bool /*consent*/) {}
};

}  // namespace ruvi
