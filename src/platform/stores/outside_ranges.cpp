#include "platform/stores/outside_ranges.h"

#include <fmt/format.h>

#include <array>

namespace ruvi {
namespace {

constexpr const char* REMOTE = "remote_settings.json";
constexpr const char* ADS = "ads.json";
constexpr const char* STORE = "store.json";
constexpr const char* WINDOW = "window.json";

// Wide enough for any tuning an operator means, narrow enough that no value turns a reward
// negative, a timer endless or a count past what the rules can add up.
constexpr std::array RANGES{
    OutsideRange{REMOTE, "start_damage", 0, 1e9, true},
    OutsideRange{REMOTE, "gold_damage", 1, 1000},
    OutsideRange{REMOTE, "NetMaxStart", 0, 1e15},
    OutsideRange{REMOTE, "NetPriceStart", 0, 1e9},
    OutsideRange{REMOTE, "boss_time", 1, 3600},
    OutsideRange{REMOTE, "reward_per_fish", 0, 1e9},
    OutsideRange{REMOTE, "reward_per_second", 0, 1e9},
    OutsideRange{REMOTE, "exp_per_minute", 0, 1e6},
    OutsideRange{REMOTE, "jackpot_start", 0, 1e6},
    OutsideRange{REMOTE, "gold_time_minutes", 0, 1440},
    OutsideRange{REMOTE, "max_chests", 0, 1000},
    OutsideRange{REMOTE, "rate_first", 0, 1e6},
    OutsideRange{REMOTE, "rate_second", 0, 1e6},
    OutsideRange{REMOTE, "money_box_reward_timelength", 0, 1e7},
    OutsideRange{REMOTE, "bonus_crit_time", 0, 1e7},
    OutsideRange{REMOTE, "bonus_value_time", 0, 1e7},
    OutsideRange{REMOTE, "roulette_reward_timelength", 0, 1e7},
    // Hours ahead; a year at most.
    OutsideRange{REMOTE, "NotificationTime1", 1, 8760},
    OutsideRange{REMOTE, "NotificationTime2", 1, 8760},
    OutsideRange{REMOTE, "NotificationTime3", 1, 8760},

    OutsideRange{ADS, "fillRate", 0, 1},
    OutsideRange{ADS, "latencySeconds", 0, 3600},
    OutsideRange{ADS, "showFailChance", 0, 1},
    OutsideRange{ADS, "videoSeconds", 0, 3600, true},

    // A product of the catalogue.
    OutsideRange{STORE, "pearls", 1, 1e6},
    OutsideRange{STORE, "price", 0, 1e6},

    // Pixels: no screen is larger.
    OutsideRange{WINDOW, "x", -32768, 32768},
    OutsideRange{WINDOW, "y", -32768, 32768},
    OutsideRange{WINDOW, "width", 1, 32768},
    OutsideRange{WINDOW, "height", 1, 32768},
};

}  // namespace

std::string OutsideRange::Text() const {
    if (minExcluded) return fmt::format("above {} and at most {}", min, max);
    return fmt::format("from {} to {}", min, max);
}

const OutsideRange* FindOutsideRange(std::string_view file, std::string_view key) {
    for (const OutsideRange& range : RANGES) {
        if (file == range.file && key == range.key) return &range;
    }
    return nullptr;
}

}  // namespace ruvi
