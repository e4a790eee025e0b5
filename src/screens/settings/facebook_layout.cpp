/*
 * Assembles the friends page on an existing game object: it adds the menu component, gives it the
 * player state and the social service, then hands it the row list and the button label to fill.
 */
#include "screens/settings/facebook_layout.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "screens/common/screen_context.h"
#include "screens/settings/facebook_menu.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/row_list.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Vec2 LIST{900, 1000};
constexpr Vec2 ROW{880, 150};

}  // namespace

FacebookMenu& BuildFacebookPage(const ScreenContext& context, GameObject& page) {
    auto& menu = page.AddComponent<FacebookMenu>();
    menu.playerState = &context.state;
    menu.social = context.social;
    menu.itemsRoot = &UiRowList(page, "Friends", {{0.5f, 1}, {0, -10}, LIST}, ROW, 14);
    TextButton button =
        UiTextButton(context, page, "ConnectButton", {{0.5f, 0}, {0, 30}, {600, 140}}, "button_blue", "");
    // The listener holds the menu by reference, so the menu must live as long as the button.
    button.button.AddListener([&menu] { menu.Connect(); });
    menu.buttonText = &button.label;
    return menu;
}

}  // namespace ruvi
