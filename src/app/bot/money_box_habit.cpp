#include "app/bot/money_box_habit.h"

#include "app/game_session.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "screens/common/claim_buttons.h"
#include "screens/common/popup_frame.h"
#include "screens/common/popup_stack.h"
#include "screens/events/money_box_menu.h"

namespace ruvi {

bool MoneyBoxHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    const PopupStack* popups = PopupStack::Find(turn.session.GetScene());
    const PopupFrame* top = popups != nullptr ? popups->Top() : nullptr;
    if (top == nullptr || top->name != MoneyBoxMenu::NAME) return false;
    const ClaimButtons* buttons = top->GetGameObject().GetComponentInChildren<ClaimButtons>();
    if (buttons == nullptr || !buttons->claim || buttons->WaitingForVideo()) return false;
    turn.pointer.TapUi(buttons->claim->GetGameObject()).Wait(OPENING_FRAMES);
    return true;
}

}  // namespace ruvi
