#include "screens/services/consent_menu.h"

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
constexpr Vec2 PANEL_SIZE{900, 980};

}  // namespace

void ConsentMenu::OnEnable() {
    AdsAnalyticsManager::consentObservers.Add(this);
}

void ConsentMenu::OnDisable() {
    AdsAnalyticsManager::consentObservers.Remove(this);
}

void ConsentMenu::OnConsentDialog() {
    if (navigation != nullptr) navigation->Show(FISHER_CATEGORY, NAME, true);
}

void ConsentMenu::Answer(bool consent) {
    preferences->SetInt(ApplovinAd::CONSENT_KEY, consent ? ApplovinAd::CONSENT_GIVEN : 0);
    if (AdsAnalyticsManager::instance != nullptr) AdsAnalyticsManager::instance->SetGDRP(consent);
    AdsAnalyticsManager::consentObservers.Notify([consent](IConsentObserver& o) { o.OnConsentAnswered(consent); });
    if (PopupFrame* frame = popup.Get()) frame->Close();
}

ConsentMenu& BuildConsentMenu(const ScreenContext& context) {
    GameObject& canvas = context.scene.CreateObject(
        "ConsentCanvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>().sortingOrder = SORTING_ORDER; });
    const KitContext onTop{context.scene, canvas, context.navigation, context.sound};
    PopupLook look;
    look.name = ConsentMenu::NAME;
    look.size = PANEL_SIZE;
    look.offset = {0, 0};
    look.titleKey = "consentTitle";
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
    ShadowText& text =
        UiLocalizedLabel(popup.body, "consentText", {{0.5f, 1}, {0, -10}, {800, 560}}, 46, TextAlignment::UpperCenter);
    text.wrap = true;
    const TextButton accept = UiTextButton(onTop, popup.body, "Accept", {{0.5f, 0}, {0, 170}, {560, 130}},
                                           "button_green", "consentAccept", 50);
    accept.button.AddListener([menu] { menu->Answer(true); });
    const TextButton refuse =
        UiTextButton(onTop, popup.body, "Refuse", {{0.5f, 0}, {0, 20}, {560, 120}}, "button_gray", "consentRefuse", 44);
    refuse.button.AddListener([menu] { menu->Answer(false); });
    return *menu;
}

}  // namespace ruvi
