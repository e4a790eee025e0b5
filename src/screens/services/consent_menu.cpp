/*
 * Asks for consent in a popup and passes the answer on. A notice through consentObservers reaches
 * OnConsentDialog, which refreshes the service list and shows the popup. Accept and Refuse both
 * end in Answer, which saves the choice, informs the facade and the observers, and closes the
 * frame. The frame then reports to Hidden, which uses answering_ to tell an answered close from a
 * plain one and sets putOff_ only when no answer exists at all.
 */
#include "screens/services/consent_menu.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/stores/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "services/ads_analytics_manager.h"
#include "services/applovin_ad.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {
namespace {

// Over the tutorial's canvas: the question comes first.
constexpr int SORTING_ORDER = 600;
constexpr Vec2 PANEL_SIZE{960, 1500};

}  // namespace

// Both registrations pass a raw pointer to this menu, so OnDisable has to take back each one made
// here.
void ConsentMenu::OnEnable() {
    AdsAnalyticsManager::consentObservers.Add(this);
    Localization::AddObserver(this);
}

void ConsentMenu::OnDisable() {
    AdsAnalyticsManager::consentObservers.Remove(this);
    Localization::RemoveObserver(this);
}

// The text is rebuilt just before showing, so it lists the services the facade holds at that
// moment.
void ConsentMenu::OnConsentDialog() {
    if (putOff_) return;
    Localize();
    if (navigation != nullptr) navigation->Show(FISHER_CATEGORY, NAME, true);
}

// The preference is written first, so an observer that reads it while being notified finds the new
// answer. It is saved even when there is no facade to tell.
void ConsentMenu::Answer(bool consent) {
    preferences->SetInt(ApplovinAd::CONSENT_KEY, consent ? ApplovinAd::CONSENT_GIVEN : 0);
    if (AdsAnalyticsManager::instance != nullptr) AdsAnalyticsManager::instance->SetGDRP(consent);
    AdsAnalyticsManager::consentObservers.Notify([consent](IConsentObserver& o) { o.OnConsentAnswered(consent); });
    // Has to be set before Close, because Hidden reads it to know that this close carries an
    // answer.
    answering_ = true;
    if (PopupFrame* frame = popup.Get()) frame->Close();
}

void ConsentMenu::Hidden() {
    // Copied and cleared at once, so the next close, perhaps after the settings reopened the
    // popup, is judged afresh.
    const bool answered = answering_;
    answering_ = false;
    if (answered) return;
    const int consent = preferences->GetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_NOT_ASKED);
    if (consent != ApplovinAd::CONSENT_NOT_ASKED) return;  // an earlier answer stands
    putOff_ = true;
    spdlog::debug("consent: the question was put off; it is asked again at the next start");
}

void ConsentMenu::Localize() {
    ShadowText* text = dataUseText.Get();
    if (text != nullptr && AdsAnalyticsManager::instance != nullptr) {
        text->SetText(DataUseText(*AdsAnalyticsManager::instance));
    }
}

std::string ConsentMenu::DataUseText(const AdsAnalyticsManager& facade) {
    std::vector<std::string> names;
    for (const BaseAd* ad : facade.ads) names.push_back(ad->NetworkName());
    for (const IAnalytics* service : facade.analytics) names.push_back(service->ServiceName());
    std::string text;
    std::vector<std::string> said;
    for (const std::string& name : names) {
        // A service may be both an ad network and an analytics service; names A, B, A give two
        // lines, in the order first met. Empty names are skipped, as they have no key to look up.
        if (name.empty() || std::find(said.begin(), said.end(), name) != said.end()) continue;
        said.push_back(name);
        text += (text.empty() ? "" : "\n") + Localization::GetString(DATA_USE_PREFIX + name);
    }
    return text;
}

ConsentMenu& BuildConsentMenu(const ScreenContext& context) {
    GameObject& canvas = context.scene.CreateObject(
        "ConsentCanvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>().sortingOrder = SORTING_ORDER; });
    // The same services as the given context but with this canvas as parent, so the popup and its
    // buttons are drawn at SORTING_ORDER.
    const KitContext onTop{context.scene, canvas, context.navigation, context.sound};
    PopupLook look;
    look.name = ConsentMenu::NAME;
    look.size = PANEL_SIZE;
    look.offset = {0, 0};
    look.titleKey = "consentTitle";
    // Neither a cross nor a tap on the backdrop closes the popup, so a stray tap cannot put the
    // question off.
    look.closeButton = false;
    look.closeOnBackdrop = false;
    Popup popup = BuildPopup(onTop, look);

    ConsentMenu* menu = nullptr;
    context.scene.CreateObject("ConsentMenu", nullptr, [&](GameObject& o) {
        menu = &o.AddComponent<ConsentMenu>();
        menu->popup = &popup.frame;
        menu->navigation = &context.navigation;
        menu->preferences = &context.preferences;
    });
    // menu was filled in by the callback above, so the object has to be created before the
    // listeners capture the pointer.
    popup.frame.OnHidden([menu] { menu->Hidden(); });
    ShadowText& text =
        UiLocalizedLabel(popup.body, "consentText", {{0.5f, 1}, {0, -10}, {860, 270}}, 42, TextAlignment::UpperCenter);
    text.wrap = true;
    ShadowText& dataUse =
        UiLabel(popup.body, "DataUse", {{0.5f, 1}, {0, -290}, {860, 620}}, 34, TextAlignment::UpperLeft);
    dataUse.wrap = true;
    menu->dataUseText = &dataUse;
    const TextButton accept = UiTextButton(onTop, popup.body, "Accept", {{0.5f, 0}, {0, 170}, {560, 130}},
                                           "button_green", "consentAccept", 50);
    accept.button.AddListener([menu] { menu->Answer(true); });
    const TextButton refuse =
        UiTextButton(onTop, popup.body, "Refuse", {{0.5f, 0}, {0, 20}, {560, 120}}, "button_gray", "consentRefuse", 44);
    refuse.button.AddListener([menu] { menu->Answer(false); });
    return *menu;
}

}  // namespace ruvi
