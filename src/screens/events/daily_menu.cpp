/*
 * Shows the daily reward and pays it out. A DAILY event opens the popup through Show, which first
 * lets SetDays write the day numbers and today's tiles from the player state; the claim button
 * calls Claim, which closes the popup, claims from the state and starts the effects.
 * BuildDailyMenu attaches the state, then fills dayItems and todayItems, and SetDays relies on all
 * three.
 */
#include "screens/events/daily_menu.h"

#include <string>
#include <vector>

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "scene/effect_spawner.h"
#include "screens/common/screen_context.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr float TILE = 240;
constexpr float TILE_GAP = 30;
constexpr float ICON = 150;

}  // namespace

void DailyMenu::Attach(PlayerState& state, NavigationService& navigationService) {
    playerState = &state;
    navigation = &navigationService;
    subs_.Add(state.eventObservers, static_cast<IEventObserver*>(this));
}

void DailyMenu::OnEventCallback(const PlayerEventPtr& e) {
    if (e->eventType == PlayerEventType::DAILY) Show();
}

void DailyMenu::Show() {
    SetDays();
    navigation->Show(FISHER_CATEGORY, NAME, true);
}

void DailyMenu::SetDays() {
    const PlayerState& s = *playerState;
    // The strip starts at day + 1 and counts up: with day 4 it reads 5, 6, 7 and so on.
    for (size_t i = 0; i < dayItems.size(); ++i) dayItems[i]->SetText(std::to_string(s.day + 1 + static_cast<int>(i)));
    const DayConfig* d = s.GetDay();
    // An item tile needs both a count above zero and an item to point at, since the icon is read
    // through it below.
    const bool item = d != nullptr && d->itemCount > 0 && d->item != nullptr;
    todayItems[0].root->SetActive(item);
    todayItems[1].root->SetActive(d != nullptr && d->pearls > 0);
    todayItems[2].root->SetActive(d != nullptr && d->exp > 0);
    // The tiles shown sit side by side in the middle.
    std::vector<GameObject*> shown;
    for (const TodayItem& tile : todayItems) {
        if (tile.root->ActiveSelf()) shown.push_back(tile.root.Get());
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        // Centres the row on 0 with 240 + 30 = 270 between neighbours: two tiles sit at -135 and
        // 135, three at -270, 0 and 270. With no tile shown the loop does not run, so 1 is never
        // taken from an unsigned size of zero.
        const float x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * (TILE + TILE_GAP);
        shown[i]->GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
    }
    // Without a day the three tiles are hidden by now, and their old texts can stay.
    if (d == nullptr) return;
    if (item) {
        todayItems[0].image->sprite = d->item->icon;
        todayItems[0].countText->SetText(std::to_string(d->itemCount));
    }
    todayItems[1].countText->SetText(std::to_string(d->pearls));
    todayItems[2].countText->SetText(std::to_string(d->exp));
}

void DailyMenu::Claim() {
    // Closes first, so the popup goes away even when ClaimDaily then finds nothing due.
    if (auto* frame = GetComponent<PopupFrame>()) frame->Close();
    PlayerState& s = *playerState;
    // The pearl count is read before the claim, so the effect matches the reward shown even if
    // ClaimDaily changes the day.
    const DayConfig* d = s.GetDay();
    const int pearls = d != nullptr ? d->pearls : 0;
    // Nothing due (a second tap on the way out): nothing paid, nothing removed.
    if (!s.ClaimDaily()) return;
    if (EffectSpawner* effects = EffectSpawner::instance) {
        if (pearls > 0) effects->SpawnPearls(todayItems[1].root->GetTransform().Position(), pearls);
        effects->SpawnBanner(Localization::GetString("dailyClaimed"));
    }
    // Reached after a successful claim, with or without an EffectSpawner; a refused claim leaves
    // the event in place.
    s.RemoveEvent(PlayerEventType::DAILY);
}

DailyMenu& BuildDailyMenu(const ScreenContext& context) {
    Popup popup = BuildPopup(context, {DailyMenu::NAME, {940, 1080}, {0, -40}, "Daily reward"});
    auto& menu = popup.root.AddComponent<DailyMenu>();
    menu.Attach(context.state, context.navigation);
    GameObject& body = popup.body;

    UiLocalizedLabel(body, "Day", {{0.5f, 1}, {0, -10}, {820, 60}}, 40, TextAlignment::MiddleCenter, HudColors::AQUA);
    GameObject& strip = UiBox(body, "Days", {{0.5f, 1}, {0, -80}, {820, 130}});
    for (int i = 0; i < DailyMenu::DAY_ENTRIES; ++i) {
        // Dividing by 2.0f keeps an even number of boxes centred too: four would sit at -240, -80,
        // 80 and 240.
        const float x = (static_cast<float>(i) - (DailyMenu::DAY_ENTRIES - 1) / 2.0f) * 160;
        const Color backing = i == 0 ? HudColors::SUN_YELLOW : HudColors::HEADER;
        Image& box = UiImage(strip, "Day" + std::to_string(i), {{0.5f, 0.5f}, {x, 0}, {130, 130}}, "", backing, 24);
        ShadowText& number =
            UiLabel(box.GetGameObject(), "Number", {{0.5f, 0.5f}, {0, 0}, {130, 130}}, i == 0 ? 64 : 52,
                    TextAlignment::MiddleCenter, i == 0 ? HudColors::CRIMSON_DARK : Color::White());
        if (i == 0) number.outline = 0;
        menu.dayItems.push_back(&number);
    }

    GameObject& today = UiBox(body, "Today", {{0.5f, 1}, {0, -270}, {820, 360}});
    static constexpr const char* ICONS[] = {"item_01", "icon_pearl", "sparkle"};
    static constexpr const char* NAMES[] = {"Item", "Pearls", "Exp"};
    // The order item, pearls, experience is fixed by the indexes SetDays and Claim use. The places
    // given here last until SetDays lines up the tiles that are shown.
    for (int i = 0; i < 3; ++i) {
        Image& tile =
            UiImage(today, NAMES[i], {{0.5f, 0.5f}, {(static_cast<float>(i) - 1) * (TILE + TILE_GAP), 0}, {TILE, 320}},
                    "", HudColors::BACKING, 28);
        DailyMenu::TodayItem& slot = menu.todayItems[static_cast<size_t>(i)];
        slot.root = &tile.GetGameObject();
        slot.image = &UiImage(tile.GetGameObject(), "Icon", {{0.5f, 1}, {0, -30}, {ICON, ICON}}, ICONS[i]);
        slot.countText = &UiLabel(tile.GetGameObject(), "Count", {{0.5f, 0}, {0, 20}, {TILE, 90}}, 60,
                                  TextAlignment::MiddleCenter, i == 1 ? HudColors::PEARL_LILAC : HudColors::GOLD_LIGHT);
        if (i == 2) {
            UiLocalizedLabel(tile.GetGameObject(), "EXP", {{0.5f, 1}, {0, -75}, {TILE, 60}}, 44,
                             TextAlignment::MiddleCenter, HudColors::CRIMSON_DARK)
                .outline = 0;
        }
    }
    TextButton claim =
        UiTextButton(context, body, "ClaimButton", {{0.5f, 0}, {0, 20}, {480, 150}}, "button_green", "Claim", 52);
    claim.button.AddListener([&menu] { menu.Claim(); });
    // Comes last, as it writes through the handles filled above.
    menu.SetDays();
    return menu;
}

}  // namespace ruvi
