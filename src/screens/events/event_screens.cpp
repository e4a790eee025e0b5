#include "screens/events/event_screens.h"

#include "platform/core/scene.h"
#include "screens/common/screen_context.h"
#include "screens/events/event_strip_layout.h"
#include "screens/events/quest_screens_layout.h"
#include "screens/events/quests_system.h"
#include "screens/events/reward_screens.h"

namespace ruvi {

void BuildEventScreens(const ScreenContext& context) {
    // The strip first: it must hear of every event, from the restored chests on.
    BuildEventStrip(context);
    GameObject& holder = context.scene.CreateObject("EventScreens");
    BuildQuestMenu(context, holder);
    BuildRewardMenu(context, holder);
    BuildRewardScreens(context);
    context.scene.CreateObject("QuestsSystem", &holder,
                               [&](GameObject& o) { o.AddComponent<QuestsSystem>().playerState = &context.state; });
}

}  // namespace ruvi
