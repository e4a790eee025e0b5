#pragma once

#include <cstddef>

namespace ruvi {

class GameSession;

// Fish swimming in the water now.
std::size_t LiveFish(GameSession& session);

// Tells the spawners to bring back the fish that swam out, up to `count` in the water (half on
// each side): they spawn within the next frame, as they would on their own rhythm. What the
// frame-time figures run with.
void RefillFishCrowd(GameSession& session, std::size_t count);

}  // namespace ruvi
