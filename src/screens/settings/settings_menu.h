#pragma once

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "services/consent_observer.h"

namespace ruvi {

class AdsAnalyticsManager;
class Image;
class IPreferenceStore;
class NavigationService;
class ShadowText;
class SoundSwitch;

// The settings screen: music, sound, language and analytics, each switched by a tap and in effect
// at once, and the ads consent, which reopens the consent question. The choices are saved; the
// language is remembered for the next start (unless --lang says otherwise).
class SettingsMenu : public Component, public ILocalizationObserver, public IConsentObserver {
public:
    static constexpr const char* NAME = "Settings";
    static constexpr const char* LANGUAGE_KEY = "lang";

    SoundSwitch* sounds = nullptr;
    IPreferenceStore* preferences = nullptr;
    NavigationService* navigation = nullptr;
    // The facade whose analytics the switch turns on and off; without one the switch does nothing.
    AdsAnalyticsManager* ads = nullptr;
    Handle<ShadowText> MusicLabel;
    Handle<ShadowText> SoundsLabel;
    Handle<ShadowText> LangLabel;
    Handle<ShadowText> ConsentLabel;
    Handle<ShadowText> AnalyticsLabel;
    Handle<Image> MusicButtonImage;
    Handle<Image> SoundButtonImage;
    Handle<Image> AnalyticsButtonImage;

    void UpdateValues();
    void SwitchMusic();
    void SwitchSound();
    void SwitchLang();
    void SwitchAnalytics();
    // Shows the consent question again; its answer replaces the saved one.
    void ChangeConsent();
    void Localize() override { UpdateValues(); }
    // The player answered the consent question with no: ads and statistics stay general.
    bool ConsentRefused() const;
    void OnConsentAnswered(bool /*consent*/) override { UpdateValues(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ruvi
