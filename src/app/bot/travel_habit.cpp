#include "app/bot/travel_habit.h"

#include "app/bot/screen_taps.h"
#include "app/game_session.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "screens/progress/map_item.h"
#include "screens/progress/map_menu.h"
#include "sim/play_policy.h"

namespace ruvi {

bool TravelHabit::Act(BotTurn& turn) {
    PlayerState& state = turn.session.State();
    if (!state.isLevelComplete) {
        completeFor_ = 0;
        return false;
    }
    completeFor_ += turn.dt;
    if (!PlayPolicy::ShouldTravel(state, completeFor_) || !turn.pointer.Done()) return false;
    if (bot::TopPopup(turn.session) == nullptr) {
        GameObject* face = bot::HudFace(turn.session, true);
        if (face == nullptr) return false;
        bot::Tap(turn, *face);
        return true;
    }
    MapMenu* map = MapMenu::instance;
    if (map == nullptr || !bot::IsTop(turn.session, MapMenu::NAME) || map->IsMoving()) return false;
    if (GameObject* next = map->mapButtons[1].Get(); next != nullptr && bot::CanTap(next->GetComponent<Button>())) {
        bot::Tap(turn, *next, 60);
        return true;
    }
    if (MapItem* shown = map->activeMap.Get()) {
        for (const Handle<MapPoint>& point : shown->points) {
            if (point && bot::CanTap(point->button.Get())) {
                bot::Tap(turn, point->GetGameObject(), 60);
                return true;
            }
        }
    }
    return false;
}

}  // namespace ruvi
