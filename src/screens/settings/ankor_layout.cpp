/*
 * Builds a popup with five tabbed pages and wires the HUD button that opens it. Each page is a
 * hidden object registered with the navigation service under its own category; a tab pick goes
 * from the strip through onSelect to the menu's Open. Icons, lit marks and page names are matched
 * only by index, so a change of tab order has to be made in all of them. The HUD has to exist
 * before this runs, since its button is reached here.
 */
#include "screens/settings/ankor_layout.h"

#include "hud/game_menu.h"
#include "hud/game_menu_layout.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/screen_context.h"
#include "screens/progress/pearls_menu.h"
#include "screens/progress/roulette_menu.h"
#include "screens/progress/shop_pages.h"
#include "screens/settings/ankor_menu.h"
#include "screens/settings/facebook_layout.h"
#include "screens/settings/settings_menu.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"
#include "ui_kit/tab_strip.h"

namespace ruvi {

namespace {

constexpr Vec2 PANEL{1000, 1540};
constexpr float TABS_HEIGHT = 120;

// Makes a page that fills its parent and can be shown by name through the navigation service. The
// caller passes it to the builder that fills it.
GameObject& Page(const ScreenContext& context, GameObject& pages, const char* name) {
    GameObject& page = UiBox(pages, name, {});
    page.GetComponent<RectTransform>()->Stretch();
    context.navigation.Register(AnkorMenu::ANKOR_CATEGORY, name, page);
    // Shown by its tab once the bar opens.
    page.SetActive(false);
    return page;
}

}  // namespace

AnkorMenu& BuildAnkorMenu(const ScreenContext& context) {
    PopupLook look;
    look.name = AnkorMenu::ELEMENT_NAME;
    look.size = PANEL;
    look.offset = {0, -40};
    Popup popup = BuildPopup(context, look);
    auto& menu = popup.root.AddComponent<AnkorMenu>();
    menu.navigation = &context.navigation;
    menu.title = &popup.title;

    const float width = PANEL.x - 72;
    std::vector<TabLook> heads;
    // Each icon stands for the page at the same index, from icon_wheel for page 0 to icon_friends
    // for page 4. Their number has to match TAB_COUNT, because the loop below fetches a head for
    // each index.
    for (const char* icon : {"icon_wheel", "icon_items", "icon_gold", "icon_pearl", "icon_friends"}) {
        heads.push_back({"", icon});
    }
    TabStrip& tabs = UiTabStrip(context, popup.body, "Tabs", {{0.5f, 1}, {0, 0}, {width, TABS_HEIGHT}}, heads);
    for (int i = 0; i < AnkorMenu::TAB_COUNT; ++i) {
        Image* head = tabs.Tab(i);
        // Centre the icon in a head without a caption.
        head->GetGameObject().Find("Icon")->GetComponent<RectTransform>()->SetAnchor({0.5f, 0.5f});
        head->GetGameObject().Find("Icon")->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
        head->GetGameObject().Find("Icon")->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
        // A thin bar at the foot of the head, handed to the menu as its mark for that tab.
        Image& lit =
            UiImage(head->GetGameObject(), "Lit", {{0.5f, 0}, {0, 8}, {120, 10}}, "", HudColors::SUN_YELLOW, 5);
        menu.tabs[i] = &lit.GetGameObject();
    }
    tabs.onSelect = [&menu](int index) { menu.Open(index); };

    GameObject& pages = UiBox(popup.body, "Pages", {});
    auto& pagesRect = *pages.GetComponent<RectTransform>();
    // With stretched anchors the size delta is relative to the body: the width stays equal and the
    // height is 120 + 30 = 150 less. The bottom pivot at position 0 puts all of that space at the
    // top, where the tabs are.
    pagesRect.SetAnchors({0, 0}, {1, 1});
    pagesRect.SetPivot({0.5f, 0});
    pagesRect.SetSizeDelta({0, -(TABS_HEIGHT + 30)});
    pagesRect.SetAnchoredPosition({0, 0});

    BuildRouletteMenu(context, Page(context, pages, AnkorMenu::pageNames[0]));
    BuildChestShop(context, Page(context, pages, AnkorMenu::pageNames[1]));
    BuildBoostShop(context, Page(context, pages, AnkorMenu::pageNames[2]));
    BuildPearlShop(context, Page(context, pages, AnkorMenu::pageNames[3]));
    BuildFacebookPage(context, Page(context, pages, AnkorMenu::pageNames[4]));
    // Only the title and the lit head: the pages are shown when the bar opens.
    menu.SetTab(0);
    // The settings are one tap away from the bar, at the other end of its title from the cross.
    Button& settings =
        UiIconButton(context, popup.panel, "SettingsButton", {{0, 1}, {18, -18}, {96, 96}}, "icon_settings");
    // The listeners copy this pointer and so do not hold a reference to context after the function
    // returns.
    NavigationService* navigation = &context.navigation;
    settings.AddListener([navigation] { navigation->Show(FISHER_CATEGORY, SettingsMenu::NAME, true); });

    // Without a "Face" child no listener is added and the HUD button does not open this popup.
    if (GameObject* face = context.hud.menu->ankorButton->Find("Face")) {
        face->GetComponent<Button>()->AddListener([navigation, &menu, &tabs] {
            // The popup is shown before the tab is selected, so the page opens inside a visible
            // popup. Each opening starts at tab 0, whichever tab was left last.
            navigation->Show(FISHER_CATEGORY, AnkorMenu::ELEMENT_NAME, true);
            tabs.Select(0);
        });
    }
    return menu;
}

}  // namespace ruvi
