#include "app/bot/chest_habit.h"

#include <memory>

#include "app/bot/reward_taps.h"
#include "app/game_session.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "screens/common/popup_frame.h"
#include "screens/events/money_box_menu.h"
#include "screens/events/player_event_item.h"
#include "screens/events/player_event_list.h"
#include "screens/progress/chest_menu.h"
#include "screens/progress/open_chest_menu.h"
#include "screens/progress/pearl_chest_menu.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"

namespace ruvi {

namespace {

// A held chest the bot opens now: an item chest with no time left, a money box, or a pearl chest
// that opens without a video.
bool Ready(const PlayerChest& chest, const EconomyConfig& economy) {
    if (chest.chestConfig == nullptr) return false;
    switch (chest.chestConfig->type) {
        case ChestType::Money: return true;
        case ChestType::Items: return ChestMenu::Cost(chest) == 0;
        case ChestType::Pearls: return !economy.pearlChestNeedsVideo;
        case ChestType::Nothing: return false;
    }
    return false;
}

}  // namespace

bool ChestHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    const PopupFrame* top = reward_taps::Top(turn);
    const std::string canvas = "ScreensCanvas/";
    if (top != nullptr) {
        if (top->name == MoneyBoxMenu::NAME || top->name == PearlChestMenu::NAME) {
            return reward_taps::TapPath(turn, canvas + top->name + "/Panel/Body/Claims/ClaimButton");
        }
        if (const auto* opening = top->GetComponent<OpenChestMenu>()) {
            return opening->complete && reward_taps::TapPath(turn, canvas + top->name + "/Panel");
        }
        if (top->GetComponent<ChestMenu>() != nullptr) {
            const bool free = ChestMenu::playerChest != nullptr && ChestMenu::Cost(*ChestMenu::playerChest) == 0;
            return reward_taps::TapPath(turn, canvas + top->name + (free ? "/Panel/Body/OpenButton" : "/Panel/Close"));
        }
        return false;
    }
    if (PlayerEventList::instance == nullptr) return false;
    for (const PlayerEventItem* item : PlayerEventList::instance->Items()) {
        const auto chest = std::dynamic_pointer_cast<PlayerChest>(item->playerEvent->eventData);
        if (item->playerEvent->eventType == PlayerEventType::CHEST && chest != nullptr &&
            Ready(*chest, turn.session.State().globalConfig->economy)) {
            return reward_taps::Tap(turn, &item->GetGameObject());
        }
    }
    return false;
}

}  // namespace ruvi
