/*
 * Looks up a strip button or a path and plans a tap on it with a pause for the popup to open; a
 * failed lookup plans nothing and returns false, so a habit can return the result as its own
 * answer.
 */
#include "app/bot/reward_taps.h"

#include "app/bot/bot_habit.h"
#include "app/game_session.h"
#include "app/ui_query.h"
#include "platform/headless/scripted_pointer.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/popup_stack.h"

namespace ruvi::reward_taps {

// Gives the stack's top as it stands, without the IsOpen test that bot::TopPopup adds.
const PopupFrame* Top(BotTurn& turn) {
    const PopupStack* popups = PopupStack::Find(turn.session.GetScene());
    return popups != nullptr ? popups->Top() : nullptr;
}

bool Tap(BotTurn& turn, const GameObject* object) {
    if (object == nullptr) return false;
    turn.pointer.TapUi(*object).Wait(OPENING_FRAMES);
    return true;
}

bool TapPath(BotTurn& turn, const std::string& path) {
    return Tap(turn, turn.session.GetScene().Find(path));
}

bool TapEvent(BotTurn& turn, const std::string& face) {
    return Tap(turn, ui_query::Find(turn.session.GetScene(), "PlayerEventItem/" + face));
}

}  // namespace ruvi::reward_taps
