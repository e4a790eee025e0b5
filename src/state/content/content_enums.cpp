/*
 * Supplies the tables that tie each spelling used in content to its enumeration value, one table
 * per enumeration. The templates in the header call EnumNames with a default value purely to pick
 * the overload, then search the returned span from the front, so the argument's value has no
 * effect. Matching is exact, including case.
 */
#include "state/content/content_enums.h"

#include <array>

namespace ruvi {

namespace {

using UT = UpgradeType;
// The array length is the enumeration's count constant. Too many rows do not compile, but a
// missing row would leave an empty name paired with value zero, so a new enumerator needs its row
// here. Row order does not affect lookups, only the order in which EnumNameList prints the names.
constexpr std::array<std::pair<std::string_view, UpgradeType>, UPGRADE_TYPE_COUNT> UPGRADE_TYPE_NAMES{{
    {"FishValue", UT::FishValue},
    {"Damage", UT::Damage},
    {"NetIncome", UT::NetIncome},
    {"NetMax", UT::NetMax},
    {"ChestSpeed", UT::ChestSpeed},
    {"ChestValue", UT::ChestValue},
    {"BossTime", UT::BossTime},
    {"CritChance", UT::CritChance},
    {"CritValue", UT::CritValue},
    {"Exp", UT::Exp},
    {"NewBoat", UT::NewBoat},
    {"ReducePrice", UT::ReducePrice},
    {"SkillCooldown", UT::SkillCooldown},
    {"SkillTime", UT::SkillTime},
    {"CritFishValueChance", UT::CritFishValueChance},
    {"CritFishValueMultiply", UT::CritFishValueMultiply},
    {"ReduceBoatPrice", UT::ReduceBoatPrice},
    {"NonfishChance", UT::NonfishChance},
    {"NetPrice", UT::NetPrice},
}};

constexpr std::array<std::pair<std::string_view, UpgradeAffectType>, UPGRADE_AFFECT_TYPE_COUNT>
    AFFECT_TYPE_NAMES{{{"Add", UpgradeAffectType::Add}, {"Multiply", UpgradeAffectType::Multiply}}};

constexpr std::array<std::pair<std::string_view, ChestType>, CHEST_TYPE_COUNT> CHEST_TYPE_NAMES{{
    {"Money", ChestType::Money},
    {"Items", ChestType::Items},
    {"Pearls", ChestType::Pearls},
    {"Nothing", ChestType::Nothing},
}};

using QT = QuestType;
// These spellings are upper case, unlike those of the upgrade and chest types, and content has to
// match them exactly.
constexpr std::array<std::pair<std::string_view, QuestType>, QUEST_TYPE_COUNT> QUEST_TYPE_NAMES{{
    {"FISH", QT::FISH},
    {"BOSS", QT::BOSS},
    {"TEAM", QT::TEAM},
    {"SPIN", QT::SPIN},
    {"BOAT", QT::BOAT},
    {"CHESTS", QT::CHESTS},
    {"UPGRADE", QT::UPGRADE},
    {"OPEN_CHEST_ITEMS", QT::OPEN_CHEST_ITEMS},
    {"EQUIP_ITEM", QT::EQUIP_ITEM},
    {"ROULETTE", QT::ROULETTE},
    {"LEVEL_COMPLETE", QT::LEVEL_COMPLETE},
    {"FACEBOOK", QT::FACEBOOK},
    {"RATE", QT::RATE},
    {"REPUTATION", QT::REPUTATION},
    {"HOME", QT::HOME},
    {"BOOST", QT::BOOST},
    {"MAP", QT::MAP},
}};

constexpr std::array<std::pair<std::string_view, BoostType>, BOOST_TYPE_COUNT> BOOST_TYPE_NAMES{{
    {"GOLD", BoostType::GOLD},
    {"TIME", BoostType::TIME},
    {"RESTART", BoostType::RESTART},
}};

}  // namespace

// The returned spans point into the constexpr tables above, which live as long as the program, so
// callers may keep them.
EnumNameTable<UpgradeType> EnumNames(UpgradeType) { return UPGRADE_TYPE_NAMES; }
EnumNameTable<UpgradeAffectType> EnumNames(UpgradeAffectType) { return AFFECT_TYPE_NAMES; }
EnumNameTable<ChestType> EnumNames(ChestType) { return CHEST_TYPE_NAMES; }
EnumNameTable<QuestType> EnumNames(QuestType) { return QUEST_TYPE_NAMES; }
EnumNameTable<BoostType> EnumNames(BoostType) { return BOOST_TYPE_NAMES; }

// As with EnumNames, the unnamed parameter only selects the overload.
std::string_view EnumTypeName(UpgradeType) { return "UpgradeType"; }
std::string_view EnumTypeName(UpgradeAffectType) { return "UpgradeAffectType"; }
std::string_view EnumTypeName(ChestType) { return "ChestType"; }
std::string_view EnumTypeName(QuestType) { return "QuestType"; }
std::string_view EnumTypeName(BoostType) { return "BoostType"; }

}  // namespace ruvi
