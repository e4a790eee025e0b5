#include "app/bot/quest_chore_habit.h"

#include "app/bot/reward_taps.h"
#include "app/bot/screen_taps.h"
#include "app/game_session.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/events/quest_menu.h"
#include "screens/settings/rate_menu.h"
#include "sim/play_policy.h"
#include "state/records/game_enums.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

bool QuestChoreHabit::Act(BotTurn& turn) {
    sinceVisit_ += turn.dt;
    if (!turn.pointer.Done()) return false;
    const QuestChore chore = PlayPolicy::ChoreFor(turn.session.State());
    if (chore == QuestChore::NONE) return false;
    const PopupFrame* top = reward_taps::Top(turn);
    if (top == nullptr) {
        if (sinceVisit_ < VISIT_INTERVAL) return false;
        sinceVisit_ = 0;
        return reward_taps::TapEvent(turn, PlayerEventType::QUEST);
    }
    if (top->name == QuestMenu::NAME) {
        const std::string body = std::string("ScreensCanvas/") + QuestMenu::NAME + "/Panel/Body/";
        return reward_taps::TapPath(turn, body + (chore == QuestChore::SKIP ? "Skip" : "OK"));
    }
    if (top->name == RateMenu::NAME && chore == QuestChore::RATE) {
        const RateMenu* rate = top->GetGameObject().GetComponent<RateMenu>();
        if (rate == nullptr) return false;
        if (rate->starsCount < RateMenu::STAR_COUNT) {
            const Image* star = rate->stars[RateMenu::STAR_COUNT - 1].Get();
            return star != nullptr && reward_taps::Tap(turn, &star->GetGameObject());
        }
        return bot::CanTap(rate->sendButton.Get()) && reward_taps::Tap(turn, &rate->sendButton->GetGameObject());
    }
    return false;
}

}  // namespace ruvi
