// The daily reward claim.
#include <algorithm>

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

}  // namespace ruvi
