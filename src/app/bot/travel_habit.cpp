#include "app/bot/travel_habit.h"

#include "app/game_session.h"
#include "sim/play_policy.h"

namespace ruvi {

bool TravelHabit::Act(BotTurn& turn) {
    PlayerState& state = turn.session.State();
    if (!state.isLevelComplete) {
        completeFor_ = 0;
        return false;
    }
    completeFor_ += turn.dt;
    if (!PlayPolicy::ShouldTravel(state, completeFor_)) return false;
    completeFor_ = 0;
    // Stands in for the map screen's travel button until that screen is there.
    state.NextLevel();
    return false;
}

}  // namespace ruvi
