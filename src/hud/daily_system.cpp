#include "hud/daily_system.h"

#include <spdlog/spdlog.h>

#include <cassert>
#include <chrono>
#include <memory>

#include "platform/services/utc_time.h"
#include "state/player_state.h"

namespace ruvi {

void DailySystem::Start() {
    assert(playerState && "the daily timer needs the player state");
    if (playerState->DailyClockRuns()) {
        CheckDaily();
        return;
    }
    playerState->dayCheckTime = playerState->services.clock->UtcNow();
    playerState->SaveDaily();
}

void DailySystem::CheckDaily() {
    PlayerState& s = *playerState;
    const UtcTime now = s.services.clock->UtcNow();
    // A clock set back (or a save from a clock that ran ahead) would hold the reward off until
    // that future moment; the day counts from now instead.
    if (s.dayCheckTime > now) {
        spdlog::warn("daily check time {} is later than now ({}); the day counts from now",
                     FormatUtcTime(s.dayCheckTime), FormatUtcTime(now));
        s.dayCheckTime = now;
        s.SaveDaily();
    }
    const double passed = std::chrono::duration<double>(now - s.dayCheckTime).count();
    if (!s.dailyReward && passed > DAY_SECONDS) {
        s.dailyReward = true;
        s.dailyDays = 1;
        s.dayCheckTime = now;
        s.SaveDaily();
    }
    if (s.dailyReward) {
        auto e = std::make_shared<PlayerEvent>();
        e->eventType = PlayerEventType::DAILY;
        e->icon = s.globalConfig->dailyIcon;
        s.AddEvent(e);
    }
}

}  // namespace ruvi
