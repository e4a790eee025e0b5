// The daily reward claim, written so that a crash part way through neither repeats nor loses it.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/services/utc_time.h"
#include "platform/stores/save_store.h"
#include "state/player_state.h"
#include "state/save_json.h"
#include "state/save_keys.h"

namespace ruvi {

using namespace save_keys;

const DayConfig* PlayerState::GetDay() const {
    const auto& days = globalConfig->days;
    if (days.empty()) return nullptr;
    return &days[static_cast<size_t>(std::clamp(day, 0, static_cast<int>(days.size()) - 1))];
}

bool PlayerState::ClaimDaily() {
    const DayConfig* d = GetDay();
    if (!dailyReward || d == nullptr) return false;
    // The claim spans four files. What they hold once it is paid goes down first, in one write
    // with the next day: a restore that finds it finishes the payment (FinishDailyClaim).
    SavedDailyClaim paid;
    paid.pearlResource = d->pearls > 0 ? pearlResource + d->pearls : pearlResource;
    paid.expNext = d->exp > 0 ? expNext + d->exp : expNext;
    OrderedMap<const ItemConfig*, ItemState> items = itemsStates;
    if (d->itemCount > 0 && d->item != nullptr) {
        if (ItemState* owned = items.Find(d->item)) {
            owned->count += d->itemCount;
        } else {
            items.Set(d->item, ItemState{0, d->itemCount});
        }
    }
    for (const auto& [config, state] : items) paid.items.entries.push_back({config->id, state});
    ++day;
    dailyReward = false;
    services.saveStore->SetValues(DAILY_FILE, {{DAILY_DAYS, dailyDays},
                                               {DAY_CHECK_TIME, dayCheckTime},
                                               {DAY, day},
                                               {DAILY_REWARD, dailyReward},
                                               {DAILY_CLAIM, paid}});

    if (d->itemCount > 0 && d->item != nullptr) {
        itemsStates = items;
        SaveItems();
    }
    if (d->pearls > 0) RewardPearlResource(d->pearls);
    if (d->exp > 0) {
        expNext = paid.expNext;
        SaveExp();
    }
    services.saveStore->Set(DAILY_FILE, DAILY_CLAIM, nullptr);
    return true;
}

void PlayerState::FinishDailyClaim() {
    ISaveStore& save = *services.saveStore;
    const auto marker = save.Get(DAILY_FILE, DAILY_CLAIM);
    if (!marker || marker->is_null()) return;
    const SavedDailyClaim none{-1, -1, {}};
    const SavedDailyClaim paid = save.Load(DAILY_FILE, DAILY_CLAIM, none);
    if (paid != none) {
        spdlog::info("a daily reward was being paid when the game stopped; finishing it");
        save.Save(PEARL_FILE, PEARL_RESOURCE, paid.pearlResource);
        save.Save(EXP_FILE, EXP_NEXT, paid.expNext);
        save.Save(ITEMS_FILE, ITEMS, paid.items);
    }
    save.Set(DAILY_FILE, DAILY_CLAIM, nullptr);
}

}  // namespace ruvi
