// The daily reward: when it is due, and its claim.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/services/utc_time.h"
#include "platform/stores/save_store.h"
#include "state/player_state.h"

namespace ruvi {

const DayConfig* PlayerState::GetDay() const {
    const auto& days = globalConfig->days;
    if (days.empty()) return nullptr;
    return &days[static_cast<size_t>(std::clamp(day, 0, static_cast<int>(days.size()) - 1))];
}

bool PlayerState::ClaimDaily() {
    const DayConfig* d = GetDay();
    if (!dailyReward || d == nullptr) return false;
    // Items, pearls, experience and the day are four files: a crash in the middle must neither
    // pay the day twice nor lose it.
    const CommitScope commit = SaveTogether();
    if (d->itemCount > 0 && d->item != nullptr) {
        for (int i = 0; i < d->itemCount; ++i) AddItem(*d->item);
    }
    if (d->pearls > 0) RewardPearlResource(d->pearls);
    if (d->exp > 0) {
        expNext += d->exp;
        SaveExp();
    }
    ++day;
    dailyReward = false;
    SaveDaily();
    return true;
}

void PlayerState::StartDaily() {
    if (questsClaimed > 0) {
        CheckDaily();
        return;
    }
    dayCheckTime = services.clock->UtcNow();
    SaveDaily();
}

void PlayerState::CheckDaily() {
    const UtcTime now = services.clock->UtcNow();
    // A clock set back (or a save from a clock that ran ahead) would hold the reward off until
    // that future moment; the day counts from now instead.
    if (dayCheckTime > now) {
        spdlog::warn("daily check time {} is later than now ({}); the day counts from now", FormatUtcTime(dayCheckTime),
                     FormatUtcTime(now));
        dayCheckTime = now;
        SaveDaily();
    }
    const double passed = std::chrono::duration<double>(now - dayCheckTime).count();
    if (!dailyReward && passed > DAY_SECONDS) {
        dailyReward = true;
        dailyDays = 1;
        dayCheckTime = now;
        SaveDaily();
    }
    if (dailyReward) {
        auto e = std::make_shared<PlayerEvent>();
        e->eventType = PlayerEventType::DAILY;
        e->icon = globalConfig->dailyIcon;
        AddEvent(e);
    }
}

}  // namespace ruvi
