#pragma once

#include <memory>
#include <string>

#include "state/records/game_enums.h"

namespace ruvi {

// Marker for what a player event carries (a held chest, for chest events).
struct IPlayerEvent {
    virtual ~IPlayerEvent() = default;
};

// One pending entry of the player-event strip. Events are compared by identity.
struct PlayerEvent {
    PlayerEventType eventType = PlayerEventType::CHEST;
    std::string icon;
    std::shared_ptr<IPlayerEvent> eventData;
};

using PlayerEventPtr = std::shared_ptr<PlayerEvent>;

}  // namespace ruvi
