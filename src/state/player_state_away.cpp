// Progress while the game is closed: the fishnet and the chests' countdowns catch up at start.
#include <algorithm>
#include <chrono>

#include "platform/services/utc_time.h"
#include "platform/stores/save_store.h"
#include "state/player_state.h"
#include "state/save_keys.h"

namespace ruvi {

using namespace save_keys;

void PlayerState::ComeBack() {
    // A second restore within one run (the restart boost) follows time spent playing, not away.
    if (lastSeen != ZERO_DATE) {
        NoteSeen();
        return;
    }
    away = AwayReport{};
    lastSeen = services.saveStore->Load(AWAY_FILE, LAST_SEEN, ZERO_DATE);
    const UtcTime now = services.clock->UtcNow();
    const float hours = globalConfig->economy.awayHours;
    if (lastSeen != ZERO_DATE && now > lastSeen && hours > 0) {
        const double seconds = std::chrono::duration<double>(now - lastSeen).count();
        away.seconds = seconds;
        if (netIncome > 0 && netValue < netMax) {
            const double before = netValue;
            netValue = std::min(netMax, netValue + netIncome * std::min(seconds, hours * 3600.0));
            away.netGathered = netValue - before;
        }
        for (const PlayerChestPtr& chest : playerChests) {
            if (chest->time <= 0) continue;
            chest->time = static_cast<float>(std::max(0.0, static_cast<double>(chest->time) - seconds));
            if (chest->time <= 0) ++away.chestsReady;
        }
        SaveChests();
    }
    NoteSeen();
}

void PlayerState::NoteSeen() {
    const UtcTime now = services.clock->UtcNow();
    if (now <= lastSeen) return;
    lastSeen = now;
    services.saveStore->Save(AWAY_FILE, LAST_SEEN, lastSeen);
}

}  // namespace ruvi
