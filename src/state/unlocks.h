#pragma once

#include "state/player_state.h"

namespace ruvi::unlocks {

// What the claimed quests open up, named once: each part shows once more quests than its number
// have been claimed.
inline constexpr int UPGRADES = 1;  // the upgrade button
inline constexpr int TEAM = 3;      // the team tab of the upgrade screen
inline constexpr int ITEMS = 5;     // the items tab
inline constexpr int ANKOR = 6;     // the anchor button (settings, rating, achievements)

inline bool IsOpen(const PlayerState& state, int unlock) { return state.questsClaimed > unlock; }

}  // namespace ruvi::unlocks
