#pragma once

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "state/content/content_enums.h"

namespace ruvi {

// Converts one JSON value into a record field; returns the rule broken, or nothing when it fits.
std::optional<std::string> ConvertJson(const nlohmann::json& value, int& out);
std::optional<std::string> ConvertJson(const nlohmann::json& value, double& out);
std::optional<std::string> ConvertJson(const nlohmann::json& value, float& out);
std::optional<std::string> ConvertJson(const nlohmann::json& value, bool& out);
std::optional<std::string> ConvertJson(const nlohmann::json& value, std::string& out);

// Enumerations are spelled by name.
template <typename Enum>
    requires std::is_enum_v<Enum>
std::optional<std::string> ConvertJson(const nlohmann::json& value, Enum& out) {
    if (!value.is_string()) {
        return fmt::format("must be the name of a {} ({}), found {}", EnumTypeName(Enum{}), EnumNameList<Enum>(),
                           value.type_name());
    }
    const auto found = EnumFromName<Enum>(value.get_ref<const std::string&>());
    if (!found) {
        return fmt::format("unknown {} \"{}\"; expected one of {}", EnumTypeName(Enum{}),
                           value.get_ref<const std::string&>(), EnumNameList<Enum>());
    }
    out = *found;
    return std::nullopt;
}

// Arrays report their first bad entry with its index ("entry 2 must be a number, found string").
template <typename T>
std::optional<std::string> ConvertJson(const nlohmann::json& value, std::vector<T>& out) {
    if (!value.is_array()) return fmt::format("must be an array, found {}", value.type_name());
    std::vector<T> entries(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (auto rule = ConvertJson(value[i], entries[i])) return fmt::format("entry {} {}", i, *rule);
    }
    out = std::move(entries);
    return std::nullopt;
}

}  // namespace ruvi
