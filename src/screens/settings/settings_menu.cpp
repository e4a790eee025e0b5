/*
 * Shows the current settings and changes them on a tap. The menu keeps no copy of the values: each
 * switch changes the owner of the setting, and UpdateValues reads everything back and redraws
 * every row. While enabled it also observes the language and the consent answer, so changes made
 * elsewhere redraw it through the same method. The saved consent outranks the analytics switch,
 * both in what the row shows and in what a tap does.
 */
#include "screens/settings/settings_menu.h"

#include "localization/localization.h"
#include "platform/stores/preference_store.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "screens/services/consent_menu.h"
#include "services/ads_analytics_manager.h"
#include "services/applovin_ad.h"
#include "services/sound_switch.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Color ON = Color::Rgb(0x3D, 0xC8, 0x7A);
constexpr Color OFF = Color::Rgb(0x6B, 0x78, 0x86);

// A switch row: its button coloured on or off, its label "Music: on" and the like.
void ShowSwitch(Image* image, ShadowText* label, const char* key, bool on) {
    if (image != nullptr) image->color = on ? ON : OFF;
    if (label != nullptr) label->SetText(Localization::GetString(key) + Localization::GetString(on ? "on" : "off"));
}

const char* ConsentKey(int consent) {
    // Three cases from one number: not asked, given, and any other value, which counts as a
    // refusal just as in ConsentRefused.
    if (consent == ApplovinAd::CONSENT_NOT_ASKED) return "consentNotAsked";
    return consent == ApplovinAd::CONSENT_GIVEN ? "adsPersonal" : "adsGeneral";
}

}  // namespace

void SettingsMenu::Awake() {
    UpdateValues();
}

void SettingsMenu::OnEnable() {
    // Both registrations must be undone in OnDisable. The refresh below picks up what changed
    // while the screen was closed and unobserved.
    Localization::AddObserver(this);
    AdsAnalyticsManager::consentObservers.Add(this);
    UpdateValues();
}

void SettingsMenu::OnDisable() {
    Localization::RemoveObserver(this);
    AdsAnalyticsManager::consentObservers.Remove(this);
}

void SettingsMenu::UpdateValues() {
    ShowSwitch(MusicButtonImage.Get(), MusicLabel.Get(), "Music:", sounds->MusicOn());
    ShowSwitch(SoundButtonImage.Get(), SoundsLabel.Get(), "Sound:", sounds->SoundOn());
    if (ShadowText* t = LangLabel.Get()) {
        t->SetText(Localization::GetString("Language:") + (Localization::CurrentLangId() == "ru-RU" ? "RU" : "EN"));
    }
    if (ShadowText* t = ConsentLabel.Get()) {
        const int consent = preferences->GetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_NOT_ASKED);
        t->SetText(Localization::GetString("Ads:") + Localization::GetString(ConsentKey(consent)));
    }
    // Shown as on only when there is a facade, its analytics are enabled and consent was not
    // refused. With the switch saved as on and consent refused, the row has the off colour.
    ShowSwitch(AnalyticsButtonImage.Get(), AnalyticsLabel.Get(),
               "Analytics:", ads != nullptr && ads->AnalyticsEnabled() && !ConsentRefused());
    // A refusal stops the statistics whatever the switch says: the row says so.
    if (ShadowText* t = AnalyticsLabel.Get(); t != nullptr && ConsentRefused()) {
        t->SetText(Localization::GetString("analyticsRefused"));
    }
}

bool SettingsMenu::ConsentRefused() const {
    // With nothing saved the value reads as not asked, so a new player does not count as having
    // refused.
    const int consent = preferences->GetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_NOT_ASKED);
    return consent != ApplovinAd::CONSENT_NOT_ASKED && consent != ApplovinAd::CONSENT_GIVEN;
}

void SettingsMenu::SwitchMusic() {
    sounds->SwitchMusic();
    UpdateValues();
}

void SettingsMenu::SwitchSound() {
    sounds->SwitchSound();
    UpdateValues();
}

void SettingsMenu::SwitchAnalytics() {
    if (ads == nullptr) return;
    // After a refusal only a new answer to the consent question turns the statistics back on.
    if (ConsentRefused()) {
        // The saved switch is left as it was; the row is redrawn when the answer arrives through
        // OnConsentAnswered.
        ChangeConsent();
        return;
    }
    ads->SetAnalyticsEnabled(!ads->AnalyticsEnabled());
    UpdateValues();
}

void SettingsMenu::ChangeConsent() {
    navigation->Show(FISHER_CATEGORY, ConsentMenu::NAME, true);
}

void SettingsMenu::SwitchLang() {
    // A toggle between two languages: from Russian to English, and from anything else to Russian.
    const std::string next = Localization::CurrentLangId() == "ru-RU" ? "en-US" : "ru-RU";
    // Every open text follows at once through its localization observer.
    if (Localization::SetLang(next)) preferences->SetString(LANGUAGE_KEY, next);
    UpdateValues();
}

}  // namespace ruvi
