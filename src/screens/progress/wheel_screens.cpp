/*
 * Builds the lucky wheel and makes the HUD's anchor button open it.
 */
#include "screens/progress/wheel_screens.h"

#include "hud/game_menu.h"
#include "hud/game_menu_layout.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "screens/progress/roulette_menu.h"

namespace ruvi {

void BuildWheelScreens(const ScreenContext& context) {
    BuildRouletteMenu(context);
    // Until the quick-access bar gathers its pages, its button opens the wheel itself.
    GameMenu* menu = context.hud.menu.Get();
    GameObject* face = menu != nullptr && menu->ankorButton.Get() != nullptr ? menu->ankorButton->Find("Face") : nullptr;
    Button* button = face != nullptr ? face->GetComponent<Button>() : nullptr;
    // The menu, its anchor button, the face or the button on it may be absent. The wheel is
    // already built by then and merely gets no opener here.
    if (button == nullptr) return;
    NavigationService& navigation = context.navigation;
    // Refers to the service itself, not to the context it came from.
    button->AddListener([&navigation] { navigation.Show(RouletteMenu::CATEGORY, RouletteMenu::NAME, true); });
}

}  // namespace ruvi
