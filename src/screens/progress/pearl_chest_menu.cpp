/*
 * Turns a pearl chest event into a popup that shows the range of pearls and pays the chest out.
 * The builder creates the widgets and attaches the menu to the player state's event observers. An
 * event that carries a pearl chest stores it in `chest` and shows the popup; a claim callback then
 * leads to Reward, which pays and closes. Attach has to run before an event or a claim arrives,
 * because the later steps use the pointers it sets.
 */
#include "screens/progress/pearl_chest_menu.h"

#include <string>

#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "localization/ui/auto_localizator.h"
#include "platform/core/game_object.h"
#include "platform/services/random_source.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "scene/effect_spawner.h"
#include "screens/common/claim_buttons.h"
#include "screens/common/popup_frame.h"
#include "screens/common/screen_context.h"
#include "screens/common/screen_widgets.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"

namespace ruvi {

void PearlChestMenu::Attach(PlayerState& state, NavigationService& navigationService, IRandomSource& randomSource) {
    playerState = &state;
    navigation = &navigationService;
    random = &randomSource;
    // Subscribing here rather than when the popup is enabled lets an event arrive while the popup
    // is hidden, and that event is what opens it.
    subs_.Add(state.eventObservers, static_cast<IEventObserver*>(this));
}

void PearlChestMenu::OnEventCallback(const PlayerEventPtr& e) {
    if (e->eventType != PlayerEventType::CHEST) return;
    // The cast gives null both for an event without data and for data of another type, so `chest`
    // is replaced only after the tests below.
    auto held = std::dynamic_pointer_cast<PlayerChest>(e->eventData);
    if (held == nullptr || held->chestConfig == nullptr || held->chestConfig->type != ChestType::Pearls) return;
    chest = held;
    Show();
}

void PearlChestMenu::Show() {
    // Needs `chest` and its config to be set, which OnEventCallback has checked. A range of 5 to
    // 10 reads "5-10".
    const ChestConfig& c = *chest->chestConfig;
    valueText->SetText(std::to_string(c.min) + "-" + std::to_string(c.max));
    // The new text can have another width, so the row around it is laid out again before the popup
    // is shown.
    LayoutRebuilder::ForceRebuild(*valueText->GetGameObject().Parent());
    navigation->Show(FISHER_CATEGORY, NAME, true);
}

void PearlChestMenu::Reward() {
    if (!playerState->HoldsChest(chest)) return;
    const std::shared_ptr<PlayerChest> paid = chest;
    // The member is emptied before the payout, while `paid` keeps the chest alive for the call.
    chest = nullptr;
    const int pearls = playerState->OpenPearlChest(paid, *random);
    if (EffectSpawner::instance != nullptr) {
        EffectSpawner::instance->SpawnPearls(valueText->GetTransform().Position(), pearls);
    }
    Close();
}

void PearlChestMenu::Close() {
    if (auto* frame = GetComponent<PopupFrame>()) frame->Close();
}

PearlChestMenu& BuildPearlChestMenu(const ScreenContext& context) {
    Popup popup = BuildPopup(context, {PearlChestMenu::NAME, {860, 960}, {0, -40}, "Pearl Chest"});
    auto& menu = popup.root.AddComponent<PearlChestMenu>();
    menu.Attach(context.state, context.navigation, context.random);
    GameObject& body = popup.body;
    UiImage(body, "ChestIcon", {{0.5f, 1}, {0, -20}, {360, 320}}, "chest_pearls");
    GameObject& range = UiBox(body, "Range", {{0.5f, 1}, {0, -380}, {600, 110}});
    UiImage(range, "Pearl", {{0.5f, 0.5f}, {-170, 0}, {90, 90}}, "icon_pearl");
    ShadowText& value = UiLabel(range, "Value", {{0.5f, 0.5f}, {50, 0}, {340, 110}}, 72, TextAlignment::MiddleCenter,
                                HudColors::PEARL_LILAC);
    value.outline = 3;
    menu.valueText = &value;
    UiLocalizedLabel(body, "pearlChestHint", {{0.5f, 1}, {0, -500}, {760, 70}}, 40, TextAlignment::MiddleCenter,
                     HudColors::AQUA);
    ClaimButtons& claim = UiClaimButtons(context, body, "Claims", {{0.5f, 0}, {0, 20}, {760, 150}}, "chest", "Open");
    if (context.state.globalConfig->economy.pearlChestNeedsVideo) {
        // Only the video opens it: the pair's plain claim is not offered.
        claim.claim->GetGameObject().SetActive(false);
        // Anchors and pivot at the middle with a zero offset centre the remaining button in the
        // pair's box.
        claim.video->GetGameObject().GetComponent<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        claim.video->GetGameObject().GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
        claim.video->GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    } else {
        claim.onClaim = [&menu] { menu.Reward(); };
    }
    claim.videoLabel->GetGameObject().SetName("Open");
    claim.videoLabel->GetGameObject().AddComponent<AutoLocalizator>();
    claim.onVideoReward = [&menu] { menu.Reward(); };
    menu.claim = &claim;
    return menu;
}

}  // namespace ruvi
