/*
 * Walks the ascent one tap per turn and keeps no record of the step it is on, because the popup on
 * top decides the next tap: none leads to the HUD's map button, the map to Collect, the home
 * screen to Confirm. The policy is asked again before each tap, so the walk stops where it stands
 * once the answer turns to no.
 */
#include "app/bot/ascend_habit.h"

#include "app/bot/screen_taps.h"
#include "app/game_session.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/headless/scripted_pointer.h"
#include "screens/progress/home_menu.h"
#include "screens/progress/map_menu.h"
#include "sim/play_policy.h"

namespace ruvi {

bool AscendHabit::Act(BotTurn& turn) {
    const PlayerState& state = turn.session.State();
    // A new level number restarts the clock, which also runs while a gesture is still playing.
    if (state.levelNumber != lastLevel_) {
        lastLevel_ = state.levelNumber;
        sinceTravel_ = 0;
    }
    sinceTravel_ += turn.dt;
    if (!turn.pointer.Done() || !PlayPolicy::IsAscentWorthTaking(state, sinceTravel_)) return false;
    Scene& scene = turn.session.GetScene();
    if (bot::TopPopup(turn.session) == nullptr) {
        GameObject* face = bot::HudFace(turn.session, true);
        if (face == nullptr) return false;
        bot::Tap(turn, *face);
        return true;
    }
    if (bot::IsTop(turn.session, MapMenu::NAME) && MapMenu::instance != nullptr && !MapMenu::instance->IsMoving()) {
        if (GameObject* collect = scene.Find("ScreensCanvas/Map/Panel/Body/Experience/Collect")) {
            bot::Tap(turn, *collect);
            return true;
        }
    }
    if (bot::IsTop(turn.session, HomeMenu::NAME)) {
        if (GameObject* confirm = scene.Find("ScreensCanvas/Home/Panel/Body/Confirm")) {
            bot::Tap(turn, *confirm);
            return true;
        }
    }
    return false;
}

}  // namespace ruvi
