/*
 * Gives the records and the player state a shared vocabulary for choosing behaviour. An upgrade
 * type selects which effects are gathered and which stat is rebuilt, the affect type decides
 * between sum and product, and the quest type decides which notifications count as progress. The
 * count constants are written by hand beside their enumerations, so the two must be changed
 * together.
 */
#pragma once

// The enumerations of the game's records. Their numbers are stored in saved data and content
// files and must never change.

namespace ruvi {

enum class UpgradeType : int {
    FishValue = 0,
    Damage = 1,
    NetIncome = 2,
    NetMax = 3,
    ChestSpeed = 4,
    ChestValue = 5,
    BossTime = 6,
    CritChance = 7,
    CritValue = 8,
    Exp = 9,
    NewBoat = 10,
    ReducePrice = 11,
    SkillCooldown = 12,
    SkillTime = 13,
    CritFishValueChance = 14,
    CritFishValueMultiply = 15,
    ReduceBoatPrice = 16,
    NonfishChance = 17,
    NetPrice = 18,
};
// One past the highest value, which holds only while the numbers run from 0 without gaps.
inline constexpr int UPGRADE_TYPE_COUNT = 19;

enum class UpgradeAffectType : int { Add = 0, Multiply = 1 };
inline constexpr int UPGRADE_AFFECT_TYPE_COUNT = 2;

enum class ChestType : int { Money = 0, Items = 1, Pearls = 2, Nothing = 3 };
inline constexpr int CHEST_TYPE_COUNT = 4;

enum class QuestType : int {
    FISH = 0,
    BOSS = 1,
    TEAM = 2,
    SPIN = 3,
    BOAT = 4,
    CHESTS = 5,
    UPGRADE = 6,
    OPEN_CHEST_ITEMS = 7,
    EQUIP_ITEM = 8,
    ROULETTE = 9,
    LEVEL_COMPLETE = 10,
    FACEBOOK = 11,
    RATE = 12,
    REPUTATION = 13,
    HOME = 14,
    BOOST = 15,
    MAP = 16,
};
inline constexpr int QUEST_TYPE_COUNT = 17;

enum class PlayerEventType : int {
    CHEST = 0,
    FISHNET = 1,
    QUEST = 2,
    FISH_VALUE_BONUS = 3,
    CRIT_BONUS = 4,
    DAILY = 5,
    GOLD = 6,
};

enum class BoostType : int { GOLD = 0, TIME = 1, RESTART = 2 };
inline constexpr int BOOST_TYPE_COUNT = 3;

enum class RouletteReward : int { CRIT = 0, FISH = 1, MONEY = 2, SPIN = 3, JACKPOT = 4, PEARL = 5 };

}  // namespace ruvi
