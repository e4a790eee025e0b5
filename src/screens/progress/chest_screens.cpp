#include "screens/progress/chest_screens.h"

#include <set>

#include "screens/common/screen_context.h"
#include "screens/progress/chest_menu.h"
#include "screens/progress/open_chest_menu.h"
#include "screens/progress/pearl_chest_menu.h"
#include "state/records/global_config.h"

namespace ruvi {

void BuildChestScreens(const ScreenContext& context) {
    std::set<int> numbers;
    for (const ChestTemplate& chest : context.config.chests) {
        if (chest.chestConfig.type == ChestType::Items) numbers.insert(chest.chestConfig.openMenu);
    }
    // A chest whose kind has left the game still needs a screen to be removed from.
    if (numbers.empty()) numbers.insert(1);
    for (int number : numbers) {
        BuildChestMenu(context, number, number == *numbers.begin());
        BuildOpenChestMenu(context, number);
    }
    BuildPearlChestMenu(context);
}

}  // namespace ruvi
