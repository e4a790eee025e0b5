#pragma once

// Where each saved value of the player lives. These names are on players' devices: never change
// them. Save-store values sit under a key inside a named file; the rest are preference keys.

namespace ruvi::save_keys {

inline constexpr const char* PEARL_FILE = "pearlResource.json";
inline constexpr const char* PEARL_RESOURCE = "pearlResource";
// Tokens of the store's purchases already credited, beside the pearls so that crediting a
// purchase and remembering it are one write.
inline constexpr const char* DELIVERED_PURCHASES = "deliveredPurchases";

inline constexpr const char* QUESTS_FILE = "quests.json";
inline constexpr const char* QUESTS_SOLVED = "questsSolved";
inline constexpr const char* QUESTS_CLAIMED = "questsClaimed";
inline constexpr const char* QUEST_PROGRESS = "questProgress";

inline constexpr const char* EXP_FILE = "exp.json";
inline constexpr const char* EXP = "exp";
inline constexpr const char* EXP_NEXT = "expNext";

inline constexpr const char* ROULETTE_FILE = "roulette.json";
inline constexpr const char* FREE_SPINS = "free_spins";
inline constexpr const char* JACKPOT = "jackpot";

inline constexpr const char* RATE_FILE = "rate.json";
inline constexpr const char* IS_RATE = "isRate";

inline constexpr const char* FACEBOOK_FILE = "facebook.json";
inline constexpr const char* IS_FACEBOOK_CONNECTED = "isFacebookConnected";
inline constexpr const char* FACEBOOK_FRIENDS = "facebookFriends";

inline constexpr const char* UPGRADES_FILE = "upgrades.json";
inline constexpr const char* UPGRADES = "upgrades";

inline constexpr const char* MEMBERS_FILE = "members.json";
inline constexpr const char* MEMBERS = "members";

inline constexpr const char* ITEMS_FILE = "items.json";
inline constexpr const char* ITEMS = "items";
inline constexpr const char* SLOTS = "slots2";

inline constexpr const char* DAILY_FILE = "daily.json";
inline constexpr const char* DAILY_DAYS = "dailyDays";
inline constexpr const char* DAY_CHECK_TIME = "dayCheckTime";
inline constexpr const char* DAY = "day";
inline constexpr const char* DAILY_REWARD = "dailyReward";

inline constexpr const char* CHESTS_FILE = "chests2.json";
inline constexpr const char* CHESTS = "chests";

inline constexpr const char* AWAY_FILE = "away.json";
inline constexpr const char* LAST_SEEN = "lastSeen";

inline constexpr const char* TUTORIAL_FILE = "tutorial.json";
inline constexpr const char* TUTORIALS = "tutorials";

// Preference keys (money is under PlayerState::MAIN_RESOURCE_LOW_NAME / _HI_NAME; the fish flags
// under PlayerState::fishStateCapturedNames / fishStateReachedNames).
inline constexpr const char* LEVEL = "level";
inline constexpr const char* BEST_LEVEL = "best_level";
inline constexpr const char* WAVE = "wave";
inline constexpr const char* GOLD_TIME = "goldTime";
inline constexpr const char* IS_GOLD = "isGold";

// The jackpot a first run starts with: a remote setting, with its default.
inline constexpr const char* JACKPOT_START_SETTING = "jackpot_start";
inline constexpr int JACKPOT_START_DEFAULT = 14;
inline constexpr int FREE_SPINS_DEFAULT = 1;

}  // namespace ruvi::save_keys
