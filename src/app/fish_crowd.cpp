/*
 * Counts the live fish and tops the crowd up by setting the two spawners' timers ahead.
 */
#include "app/fish_crowd.h"

#include <algorithm>

#include "app/game_session.h"
#include "scene/fish_spawn_system.h"

namespace ruvi {

std::size_t LiveFish(GameSession& session) {
    return session.Assets().fishSet.items.size();
}

void RefillFishCrowd(GameSession& session, std::size_t count) {
    // The min keeps the unsigned subtraction from wrapping: 12 fish for a count of 10 gives 0
    // missing.
    const std::size_t missing = count - std::min(LiveFish(session), count);
    FishSpawnSystem& left = *session.Fishing().leftSpawner;
    FishSpawnSystem& right = *session.Fishing().rightSpawner;
    left.timer = left.duration * static_cast<float>(missing / 2);
    // The right side takes the odd fish: 5 missing gives 2 durations left and 3 right.
    right.timer = right.duration * static_cast<float>(missing - missing / 2);
}

}  // namespace ruvi
