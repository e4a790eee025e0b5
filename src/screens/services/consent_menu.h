#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "services/consent_observer.h"

namespace ruvi {

class AdsAnalyticsManager;
class IPreferenceStore;
class NavigationService;
class PopupFrame;
struct ScreenContext;

// Asks the player, when the ad service says a consent dialog applies and there is no answer yet,
// whether ads may be personalised: the popup "Consent" of "Fisher" with an accept and a refuse
// button (it closes only by an answer). The answer is saved in the preference "consent" (1 or 0;
// absent means never asked) and sent to the ads and analytics through the facade. The settings
// may show the popup again to change the answer. Lives on an always-active object so it hears
// the question while the popup is hidden.
class ConsentMenu : public Component, public IConsentObserver {
public:
    static constexpr const char* NAME = "Consent";

    Handle<PopupFrame> popup;
    NavigationService* navigation = nullptr;
    IPreferenceStore* preferences = nullptr;

    void OnConsentDialog() override;
    void Answer(bool consent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Builds the consent popup on its own canvas over the tutorial, and its ConsentMenu.
ConsentMenu& BuildConsentMenu(const ScreenContext& context);

}  // namespace ruvi
