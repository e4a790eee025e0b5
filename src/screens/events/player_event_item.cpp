#include "screens/events/player_event_item.h"

#include <spdlog/spdlog.h>

#include "platform/core/scene.h"
#include "state/player_state.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

namespace {

const char* KindName(PlayerEventType type) {
    switch (type) {
        case PlayerEventType::CHEST:
            return "chest";
        case PlayerEventType::FISHNET:
            return "fishnet";
        case PlayerEventType::QUEST:
            return "quest";
        case PlayerEventType::FISH_VALUE_BONUS:
            return "fish value bonus";
        case PlayerEventType::CRIT_BONUS:
            return "critical hit bonus";
        case PlayerEventType::DAILY:
            return "daily reward";
        case PlayerEventType::GOLD:
            return "gold";
    }
    return "unknown";
}

}  // namespace

void PlayerEventItem::Click() {
    if (!playerEvent || playerState == nullptr) return;
    const PopupStack* popups = PopupStack::Find(GetScene());
    const PopupFrame* before = popups != nullptr ? popups->Top() : nullptr;
    const PlayerEventPtr tapped = playerEvent;  // a screen may remove the event, and this button
    playerState->DispatchEvent(tapped);
    const PopupFrame* after = popups != nullptr ? popups->Top() : nullptr;
    // Gold only shows that it runs; every other kind opens its screen where there is one.
    if (after == before && tapped->eventType != PlayerEventType::GOLD) {
        spdlog::info("the {} event was tapped and no screen opened for it", KindName(tapped->eventType));
    }
}

}  // namespace ruvi
