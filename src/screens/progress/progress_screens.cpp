/*
 * Builds the progress screens at startup from one shared context and then connects two HUD buttons
 * to them. The buttons do not hold the screens: a click asks navigation to show a screen by its
 * name.
 */
#include "screens/progress/progress_screens.h"

#include "hud/game_menu.h"
#include "hud/game_menu_layout.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "screens/progress/chest_screens.h"
#include "screens/progress/home_menu.h"
#include "screens/progress/item_item_menu.h"
#include "screens/progress/map_menu.h"
#include "screens/progress/member_upgrade_menu.h"
#include "screens/progress/upgrade_menu.h"

namespace ruvi {

namespace {

// The HUD button under `root` (its "Face") opens the screen `name`.
void Opens(const ScreenContext& context, GameObject* root, const char* name) {
    // A missing root, face or button ends the wiring quietly, so a HUD without that button is
    // accepted.
    GameObject* face = root != nullptr ? root->Find("Face") : nullptr;
    Button* button = face != nullptr ? face->GetComponent<Button>() : nullptr;
    if (button == nullptr) return;
    NavigationService* navigation = &context.navigation;
    // The listener outlives this call, so it copies the navigation pointer instead of referring to
    // the context. The name is kept as a bare pointer too and must therefore be a string that
    // lives on, such as a NAME constant.
    button->AddListener([navigation, name] { navigation->Show(FISHER_CATEGORY, name, true); });
}

}  // namespace

void BuildProgressScreens(const ScreenContext& context) {
    BuildUpgradeMenu(context);
    BuildItemItemMenu(context);
    BuildMemberUpgradeMenu(context);
    BuildMapMenu(context);
    BuildHomeMenu(context);
    BuildChestScreens(context);
    // Without a HUD menu the screens are still built and only the buttons stay unconnected.
    if (GameMenu* menu = context.hud.menu.Get()) {
        Opens(context, menu->mapButton.Get(), MapMenu::NAME);
        Opens(context, menu->upgradeButton.Get(), UpgradeMenu::NAME);
    }
}

}  // namespace ruvi
