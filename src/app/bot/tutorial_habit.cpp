/*
 * Plays through the guide by queueing one wait and one tap per call. While an earlier pair is
 * still running it answers true, so a shown panel keeps the turn even when there is nothing new to
 * queue.
 */
#include "app/bot/tutorial_habit.h"

#include <string>

#include "app/game_session.h"
#include "hud/tutorial1.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"

namespace ruvi {

bool TutorialHabit::Act(BotTurn& turn) {
    Scene& scene = turn.session.GetScene();
    const auto* navigation = scene.FindService<NavigationService>();
    if (navigation == nullptr || !navigation->IsShown(Tutorial1::CATEGORY, Tutorial1::NAME)) return false;
    // The panel takes every touch: nothing else can be done while the guide speaks.
    if (!turn.pointer.Done()) return true;
    const GameObject* bubble = scene.Find(std::string("TutorialCanvas/") + Tutorial1::NAME + "/BubbleEdge");
    const RectTransform* rect = bubble != nullptr ? bubble->GetComponent<RectTransform>() : nullptr;
    // Without a bubble to aim at, the turn is given up instead of being held for good.
    if (rect == nullptr) return false;
    turn.pointer.Wait(READING_FRAMES).Tap(ScreenCentreOf(*rect));
    return true;
}

}  // namespace ruvi
