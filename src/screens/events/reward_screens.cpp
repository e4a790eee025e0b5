/*
 * Creates the fishnet system on a root object of its own, then builds the fishnet, money box,
 * daily, bonus and away screens from the same context. The system gets its player state inside the
 * setup callback, before CreateObject returns.
 */
#include "screens/events/reward_screens.h"

#include "platform/core/scene.h"
#include "screens/common/screen_context.h"
#include "screens/events/away_menu.h"
#include "screens/events/bonus_menu.h"
#include "screens/events/daily_menu.h"
#include "screens/events/fishnet_menu.h"
#include "screens/events/fishnet_system.h"
#include "screens/events/money_box_menu.h"

namespace ruvi {

void BuildRewardScreens(const ScreenContext& context) {
    context.scene.CreateObject("FishnetSystem", nullptr, [&context](GameObject& o) {
        o.AddComponent<FishnetSystem>().playerState = &context.state;
    });
    BuildFishnetMenu(context);
    BuildMoneyBoxMenu(context);
    BuildDailyMenu(context);
    BuildBonusMenu(context);
    BuildAwayMenu(context);
}

}  // namespace ruvi
