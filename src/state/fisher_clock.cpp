/*
 * Counts down the fisherman's wait and picks the chest he pulls up. Run returns true once the
 * timer is spent but starts no new wait; Pull does that, so each true must be followed by a Pull.
 */
#include "state/fisher_clock.h"

#include <algorithm>

#include "platform/services/random_source.h"
#include "platform/services/remote_settings.h"
#include "state/player_state.h"

namespace ruvi {

bool FisherClock::Run(PlayerState& state, float dt) {
    // The flag restarts the wait just once, when the tutorial quest's claim is first seen.
    if (state.questsClaimed == TUTORIAL_QUEST && !state.tutorial.Tutorial5_Spawned) {
        state.tutorial.Tutorial5_Spawned = true;
        timer = FIRST_WAIT;
    }
    if (timer > 0 && state.questsClaimed >= 1) timer -= dt;
    if (timer > 0) return false;
    if (state.questsClaimed == TUTORIAL_QUEST) {
        const bool tutorialChestWaiting =
            std::any_of(state.playerChests.begin(), state.playerChests.end(), [](const PlayerChestPtr& c) {
                return c && c->chestConfig != nullptr && c->chestConfig->type == ChestType::Items;
            });
        if (tutorialChestWaiting) {
            timer = FIRST_WAIT;
            return false;
        }
    }
    return true;
}

const ChestTemplate* FisherClock::Pull(PlayerState& state, IRandomSource& random) {
    // Drawn before the checks below, so a pull that brings nothing still starts a new wait. With
    // two chests held and sessionCount 0 the factor is 2, giving 124 to 370 seconds.
    timer = random.Range(WAIT_MIN, WAIT_MAX) *
            (1 + 0.5f * static_cast<float>(state.GetChestCount()) + static_cast<float>(sessionCount));
    if (state.GetChestCount() >= state.services.settings->GetInt("max_chests", DEFAULT_MAX_CHESTS)) return nullptr;
    const auto& chests = state.globalConfig->chests;
    if (chests.size() <= 3) return nullptr;  // content rules require the four chests; nothing to bring without them
    const ChestTemplate& chest = state.questsClaimed < TUTORIAL_QUEST    ? chests[0]
                                 : state.questsClaimed == TUTORIAL_QUEST ? chests[3]
                                                                         : state.GetRandomChest();
    const ChestConfig& kind = chest.chestConfig;
    if (kind.maxChests > 0 && state.GetChestCount(kind.type) >= kind.maxChests) return nullptr;
    return &chest;
}

}  // namespace ruvi
