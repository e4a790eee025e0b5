#pragma once

#include <string>

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "services/consent_observer.h"

namespace ruvi {

class AdsAnalyticsManager;
class IPreferenceStore;
class NavigationService;
class PopupFrame;
class ShadowText;
struct ScreenContext;

// Asks the player, when the ad service says a consent dialog applies and there is no answer yet,
// whether ads may be personalised: the popup "Consent" of "Fisher" with an accept and a refuse
// button. It says what each configured ad network and analytics service does with data, by the
// service's name ("dataUse_" + name in the string table). The answer is saved in the preference
// "consent" (1 or 0; absent means never asked) and sent to the ads and analytics through the
// facade. Closed without an answer (Esc) it answers nothing: the question comes again at the
// next start, not again in this run. The settings may show the popup again to change the
// answer. Lives on an always-active object so it hears the question while the popup is hidden.
class ConsentMenu : public Component, public IConsentObserver, public ILocalizationObserver {
public:
    static constexpr const char* NAME = "Consent";
    static constexpr const char* DATA_USE_PREFIX = "dataUse_";

    Handle<PopupFrame> popup;
    Handle<ShadowText> dataUseText;
    NavigationService* navigation = nullptr;
    IPreferenceStore* preferences = nullptr;

    void OnConsentDialog() override;
    void Answer(bool consent);
    void Localize() override;
    // One line per distinct service the facade drives, ads first.
    static std::string DataUseText(const AdsAnalyticsManager& facade);
    bool IsPutOff() const { return putOff_; }
    // Told by the popup each time it has been hidden, answered or not.
    void Hidden();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool answering_ = false;
    bool putOff_ = false;
};

// Builds the consent popup on its own canvas over the tutorial, and its ConsentMenu.
ConsentMenu& BuildConsentMenu(const ScreenContext& context);

}  // namespace ruvi
