#include "app/bot/chest_habit.h"

#include <cstddef>
#include <memory>
#include <string>

#include "app/bot/reward_taps.h"
#include "app/game_session.h"
#include "app/ui_query.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

namespace {

// A held chest the bot opens now: an item chest with no time left, a money box, or a pearl chest
// that opens without a video.
bool Ready(const PlayerChest& chest, const EconomyConfig& economy) {
    if (chest.chestConfig == nullptr) return false;
    switch (chest.chestConfig->type) {
        case ChestType::Money: return true;
        case ChestType::Items: return chest.OpenCost() == 0;
        case ChestType::Pearls: return !economy.pearlChestNeedsVideo;
        case ChestType::Nothing: return false;
    }
    return false;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

}  // namespace

bool ChestHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    const PopupFrame* top = reward_taps::Top(turn);
    const std::string canvas = "ScreensCanvas/";
    if (top != nullptr) {
        const std::string& name = top->name;
        if (name == "Money Box" || name == "PearlChest") {
            return reward_taps::TapPath(turn, canvas + name + "/Panel/Body/Claims/ClaimButton");
        }
        // The opening screen asks for a tap once every item is out.
        if (StartsWith(name, "Open Chest ")) {
            return ui_query::Find(turn.session.GetScene(), name + "/Panel/Body/tapToClose") != nullptr &&
                   reward_taps::TapPath(turn, canvas + name + "/Panel");
        }
        if (StartsWith(name, "Chest")) {
            const std::shared_ptr<PlayerChest> shown = shown_.lock();
            const bool free = shown != nullptr && shown->OpenCost() == 0;
            return reward_taps::TapPath(turn, canvas + name + (free ? "/Panel/Body/OpenButton" : "/Panel/Close"));
        }
        return false;
    }
    // The strip numbers its chest buttons by the chests' age, as the state holds them.
    const PlayerState& state = turn.session.State();
    for (std::size_t i = 0; i < state.playerChests.size(); ++i) {
        const std::shared_ptr<PlayerChest>& chest = state.playerChests[i];
        if (chest != nullptr && Ready(*chest, state.globalConfig->economy) &&
            reward_taps::TapEvent(turn, "Chest" + std::to_string(i + 1))) {
            shown_ = chest;
            return true;
        }
    }
    return false;
}

}  // namespace ruvi
