/*
 * Lists the fish kinds of the chosen tab with their caught state and reputation. Enabling the
 * screen, picking a tab and changing the language all lead to FillItems, which picks the templates
 * from the global config and rebuilds the whole list; FillRow then draws each row from the
 * template and the player's state. Rows are not updated one by one, so a catch made while the list
 * is open shows at the next refill.
 */
#include "screens/settings/achievement_menu.h"

#include <vector>

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "screens/common/screen_context.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/row_list.h"
#include "ui_kit/shadow_text.h"
#include "ui_kit/tab_strip.h"

namespace ruvi {

namespace {

constexpr Vec2 PANEL{1000, 1500};
constexpr Vec2 ROW{900, 190};
constexpr Color ROW_BACK = Color::Rgb(0x12, 0x4A, 0x72);
// The name and the description end short of the star and its number.
constexpr float TEXT_WIDTH = 480;
constexpr Color NOT_CAUGHT = Color::Rgb(0x20, 0x2C, 0x38, 230);

}  // namespace

void AchievementMenu::OnEnable() {
    Localization::AddObserver(this);
    // Refilled at each enabling, so fish caught since the last visit appear in colour.
    FillItems();
}

void AchievementMenu::OnDisable() {
    Localization::RemoveObserver(this);
}

void AchievementMenu::SetTab(int tab) {
    activeTab_ = tab;
    FillItems();
}

void AchievementMenu::FillItems() {
    RowList* list = itemRoot.Get();
    // OnEnable may run before the builder has set the fields. itemRoot is the last one it sets, so
    // a non-null list means playerState is set as well.
    if (list == nullptr) return;
    // Holds pointers into the config's own lists, without copying templates. The row callback
    // below captures this vector by reference, so it may run only during Rebuild.
    std::vector<const FishTemplate*> shown;
    const GlobalConfig& config = *playerState->globalConfig;
    if (activeTab_ == 0) {
        for (const FishTemplate& fish : config.fishes) shown.push_back(&fish);
    } else if (activeTab_ == 1 || activeTab_ == 2) {
        for (const FishTemplate& fish : config.bossFishes) {
            // Tab 1 makes the right side false and keeps ordinary bosses; tab 2 makes it true and
            // keeps rare ones. A tab number outside 0 to 2 leaves the list empty.
            if (fish.fishConfig.isRare == (activeTab_ == 2)) shown.push_back(&fish);
        }
    }
    list->Rebuild(static_cast<int>(shown.size()), [&](GameObject& row, int i) { FillRow(row, *shown[i]); });
}

void AchievementMenu::FillRow(GameObject& row, const FishTemplate& fish) {
    const FishConfig& config = fish.fishConfig;
    const bool caught = playerState->GetFishState(config).isCaptured;
    UiImage(row, "Back", {{0.5f, 0.5f}, {0, 0}, ROW}, "", ROW_BACK, 30);
    Image& icon = UiImage(row, "Icon", {{0, 0.5f}, {24, 0}, {150, 150}}, config.reputationIcon,
                          caught ? Color::White() : NOT_CAUGHT);
    // The lock is a child of the icon, so it is placed from the icon's corner and not the row's.
    if (!caught) UiImage(icon.GetGameObject(), "Lock", {{1, 0}, {6, -6}, {64, 64}}, config.reputationGrayIcon);
    ShadowText& name = UiLabel(row, "Name", {{0, 1}, {200, -18}, {TEXT_WIDTH, 60}}, 42, TextAlignment::MiddleLeft,
                               caught ? HudColors::GOLD_LIGHT : Color::Rgb(0xB8, 0xC4, 0xD0));
    name.SetText(Localization::GetString(config.fishName));
    name.minFontSize = 28;
    ShadowText& desc = UiLabel(row, "Desc", {{0, 0}, {200, 12}, {TEXT_WIDTH, ROW.y - 86}}, 27, TextAlignment::UpperLeft);
    desc.wrap = true;
    desc.SetText(Localization::GetString(config.fishDesc));
    UiImage(row, "Badge", {{1, 0.5f}, {-120, 0}, {72, 72}}, "icon_star");
    UiLabel(row, "Reward", {{1, 0.5f}, {-24, 0}, {96, 72}}, 44, TextAlignment::MiddleLeft)
        .SetText(std::to_string(config.reputation));
}

AchievementMenu& BuildAchievementMenu(const ScreenContext& context) {
    PopupLook look;
    look.name = AchievementMenu::NAME;
    look.size = PANEL;
    look.titleKey = "achievementsTitle";
    Popup popup = BuildPopup(context, look);
    auto& menu = popup.root.AddComponent<AchievementMenu>();
    menu.context = &context;
    menu.playerState = &context.state;
    const float width = PANEL.x - 72;
    // The order of the heads is the tab number FillItems tests: 0 fish, 1 bosses, 2 rare bosses.
    TabStrip& tabs = UiTabStrip(context, popup.body, "Tabs", {{0.5f, 1}, {0, 0}, {width, 110}},
                                {{"achievementsFish", ""}, {"achievementsBosses", ""}, {"achievementsRare", ""}});
    tabs.onSelect = [&menu](int tab) { menu.SetTab(tab); };
    menu.tabs = &tabs;
    // 1500 - 130 - 72 - 140 = 1158. The 140 covers the tab strip's 110 and a gap of 30, as the
    // list stands on the bottom of the body.
    const float listHeight = PANEL.y - 130 - 72 - 140;
    menu.itemRoot = &UiRowList(popup.body, "Items", {{0.5f, 0}, {0, 0}, {width, listHeight}}, {ROW.x, ROW.y}, 16);
    return menu;
}

}  // namespace ruvi
