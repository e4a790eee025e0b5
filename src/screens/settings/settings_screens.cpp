#include "screens/settings/settings_screens.h"

#include "screens/settings/achievement_menu.h"
#include "screens/settings/ankor_layout.h"
#include "screens/settings/settings_layout.h"

namespace ruvi {

void BuildSettingsScreens(const ScreenContext& context) {
    BuildAnkorMenu(context);
    BuildSettingsMenu(context);
    BuildAchievementMenu(context);
    BuildRateMenu(context, BuildRateSystem(context));
}

}  // namespace ruvi
