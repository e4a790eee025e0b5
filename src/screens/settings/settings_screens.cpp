/*
 * Passes the context on to BuildAnkorMenu, which does the building.
 */
#include "screens/settings/settings_screens.h"

#include "screens/settings/ankor_layout.h"

namespace ruvi {

void BuildSettingsScreens(const ScreenContext& context) {
    BuildAnkorMenu(context);
}

}  // namespace ruvi
