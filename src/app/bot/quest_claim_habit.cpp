#include "app/bot/quest_claim_habit.h"

#include "app/game_session.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "screens/common/claim_buttons.h"
#include "screens/common/popup_frame.h"
#include "screens/common/popup_stack.h"
#include "screens/events/player_event_item.h"
#include "screens/events/player_event_list.h"
#include "screens/events/quest_menu.h"
#include "screens/events/reward_menu.h"
#include "sim/play_policy.h"

namespace ruvi {

namespace {

bool OnTop(const PopupFrame* frame, const PopupStack& popups) {
    return frame != nullptr && popups.Top() == frame;
}

}  // namespace

bool QuestClaimHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    const PopupStack* popups = PopupStack::Find(turn.session.GetScene());
    if (popups == nullptr) return false;
    const PopupFrame* top = popups->Top();

    if (RewardMenu* reward = RewardMenu::instance; reward != nullptr && OnTop(reward->frame.Get(), *popups)) {
        const ClaimButtons* buttons = reward->buttons.Get();
        if (buttons == nullptr || !buttons->claim || buttons->WaitingForVideo()) return false;
        turn.pointer.TapUi(buttons->claim->GetGameObject()).Wait(OPENING_FRAMES);
        return true;
    }
    if (top != nullptr && top->name == QuestMenu::NAME) {
        if (GameObject* ok = turn.session.GetScene().Find("ScreensCanvas/Quest/Panel/Body/OK")) {
            turn.pointer.TapUi(*ok).Wait(OPENING_FRAMES);
            return true;
        }
        return false;
    }
    const PlayerState& state = turn.session.State();
    if (top != nullptr || !PlayPolicy::ShouldClaimQuest(state) || PlayerEventList::instance == nullptr) return false;
    const PlayerEventItem* quest = PlayerEventList::instance->Find(PlayerEventType::QUEST);
    if (quest == nullptr) return false;
    turn.pointer.TapUi(quest->GetGameObject()).Wait(OPENING_FRAMES);
    return true;
}

}  // namespace ruvi
