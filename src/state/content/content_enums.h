#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "state/records/game_enums.h"

namespace ruvi {

// The names by which content files spell the enumerations ("Damage", "Multiply", "FISH"); the
// numbers behind them are the fixed ones of game_enums.h.
template <typename Enum>
using EnumNameTable = std::span<const std::pair<std::string_view, Enum>>;

EnumNameTable<UpgradeType> EnumNames(UpgradeType);
EnumNameTable<UpgradeAffectType> EnumNames(UpgradeAffectType);
EnumNameTable<ChestType> EnumNames(ChestType);
EnumNameTable<QuestType> EnumNames(QuestType);
EnumNameTable<BoostType> EnumNames(BoostType);

// The enumeration's own name for messages ("UpgradeType").
std::string_view EnumTypeName(UpgradeType);
std::string_view EnumTypeName(UpgradeAffectType);
std::string_view EnumTypeName(ChestType);
std::string_view EnumTypeName(QuestType);
std::string_view EnumTypeName(BoostType);

template <typename Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const auto& [entryName, value] : EnumNames(Enum{})) {
        if (entryName == name) return value;
    }
    return std::nullopt;
}

template <typename Enum>
std::string_view EnumToName(Enum value) {
    for (const auto& [entryName, entryValue] : EnumNames(Enum{})) {
        if (entryValue == value) return entryName;
    }
    return {};
}

// "FishValue, Damage, ..." for messages.
template <typename Enum>
std::string EnumNameList() {
    std::string list;
    for (const auto& entry : EnumNames(Enum{})) {
        if (!list.empty()) list += ", ";
        list += entry.first;
    }
    return list;
}

}  // namespace ruvi
