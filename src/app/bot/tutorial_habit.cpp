#include "app/bot/tutorial_habit.h"

#include <string>

#include "app/game_session.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"
#include "ui_kit/kit_context.h"

namespace ruvi {

namespace {

// The guide's panel, by the name the navigation knows it by.
constexpr const char* GUIDE = "Tutotial 1";

}  // namespace

bool TutorialHabit::Act(BotTurn& turn) {
    Scene& scene = turn.session.GetScene();
    const auto* navigation = scene.FindService<NavigationService>();
    if (navigation == nullptr || !navigation->IsShown(FISHER_CATEGORY, GUIDE)) return false;
    // The panel takes every touch: nothing else can be done while the guide speaks.
    if (!turn.pointer.Done()) return true;
    const GameObject* bubble = scene.Find(std::string("TutorialCanvas/") + GUIDE + "/BubbleEdge");
    const RectTransform* rect = bubble != nullptr ? bubble->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return false;
    turn.pointer.Wait(READING_FRAMES).Tap(ScreenCentreOf(*rect));
    return true;
}

}  // namespace ruvi
