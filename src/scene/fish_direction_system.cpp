/*
 * Gives each live fish a velocity once per spawn, then keeps its vertical part pointing back into
 * the swimming band. It only writes swimDirection and moves nothing itself.
 */
#include "scene/fish_direction_system.h"

#include <cassert>
#include <cmath>

#include "platform/services/random_source.h"
#include "scene/fish_set.h"
#include "state/fishing_band.h"
#include "state/player_state.h"

namespace ruvi {

void FishDirectionSystem::Awake() {
    assert(globalConfig && playerState && fishSet && random && "the scene builder wires the steering");
}

void FishDirectionSystem::Update(float) {
    for (std::size_t i = 0; i < fishSet->items.size(); ++i) {
        Fish& fish = *fishSet->items[i];
        const Vec3 position = fish.GetTransform().Position();
        if (!fish.hasSwimDirection) {
            fish.hasSwimDirection = true;
            // A fish at exactly x = 0 counts as coming from the left and swims right.
            const bool fromRight = position.x > 0;
            float horizontal = fromRight ? random->Range(-2.0f, -1.0f) : random->Range(1.0f, 2.0f);
            const float vertical = random->Range(-1.0f, 1.0f);
            if (fish.fishConfig != nullptr && fish.fishConfig->isBoss) {
                // A boss time of zero or less lets the boss escape at once; no speed is needed.
                const float bossSpeed = playerState->bossTime > 0 ? FishingBand::BOSS_CROSSING / playerState->bossTime : 0.0f;
                // Crossing 12 units in a boss time of 30 s gives 0.4 units per second.
                horizontal = fromRight ? -bossSpeed : bossSpeed;
            } else {
                horizontal *= fish.speed;
            }
            fish.swimDirection = {horizontal, vertical, 0};
        }
        // Sets the sign rather than flipping it, so a fish still outside the band on the next
        // frame keeps heading back.
        if (position.y > globalConfig->swimingLine) fish.swimDirection.y = -std::fabs(fish.swimDirection.y);
        if (position.y < globalConfig->swimingBottomLine) fish.swimDirection.y = std::fabs(fish.swimDirection.y);
    }
}

}  // namespace ruvi
