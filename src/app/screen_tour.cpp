#include "app/screen_tour.h"

#include <set>
#include <vector>

#include "app/game_session.h"
#include "hud/tutorial1.h"
#include "platform/engine/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "screens/settings/ankor_menu.h"
#include "state/player_state.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

namespace {

// Longer than a popup takes to grow in or go.
constexpr double SETTLE_SECONDS = 0.4;

void Settle(GameSession& session) {
    Engine& engine = session.GetEngine();
    double passed = 0;
    while (passed < SETTLE_SECONDS && engine.RunFrame()) passed += session.GetScene().Time().unscaledDeltaTime;
}

}  // namespace

void TourScreens(GameSession& session, const std::function<void(const std::string& name)>& visit) {
    NavigationService& navigation = session.GetEngine().Navigation();
    Settle(session);
    visit("Main");
    // First what the event strip's buttons open, as their taps open it: with its data.
    std::set<std::string> seen{Tutorial1::NAME};
    const std::vector<PlayerEventPtr> events = session.State().playerEvents;
    for (const PlayerEventPtr& e : events) {
        session.State().DispatchEvent(e);
        Settle(session);
        const PopupStack* stack = PopupStack::Find(session.GetScene());
        if (const PopupFrame* top = stack != nullptr ? stack->Top() : nullptr; top != nullptr && seen.insert(top->name).second) {
            visit(top->name);
        }
        navigation.HideAll(FISHER_CATEGORY);
        Settle(session);
    }
    for (const std::string& name : navigation.Names(FISHER_CATEGORY)) {
        if (!seen.insert(name).second) continue;
        if (name == AnkorMenu::ELEMENT_NAME) {
            navigation.Show(FISHER_CATEGORY, name, true);
            for (const char* page : AnkorMenu::pageNames) {
                navigation.HideAll(AnkorMenu::ANKOR_CATEGORY);
                navigation.Show(AnkorMenu::ANKOR_CATEGORY, page);
                Settle(session);
                visit(page);
            }
        } else {
            navigation.Show(FISHER_CATEGORY, name, true);
            Settle(session);
            visit(name);
        }
        navigation.HideAll(FISHER_CATEGORY);
        Settle(session);
    }
}

}  // namespace ruvi
