#include "screens/progress/wheel_screens.h"

#include "screens/common/screen_context.h"
#include "screens/progress/roulette_menu.h"

namespace ruvi {

// The quick-access bar opens the wheel from its first tab.
void BuildWheelScreens(const ScreenContext& context) { BuildRouletteMenu(context); }

}  // namespace ruvi
