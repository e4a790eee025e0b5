#include "app/screen_tour.h"

#include <cmath>

#include "app/game_session.h"
#include "hud/tutorial1.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "screens/settings/ankor_menu.h"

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
    for (const std::string& name : navigation.Names(FISHER_CATEGORY)) {
        if (name == Tutorial1::NAME) continue;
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
