#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace ruvi {

// Exact reads of JSON numbers. nlohmann would quietly truncate 2.5 to 2, turn true into 1 and
// wrap 2^40 into an int; stores and settings answer such values with the caller's default.

// The value as T when it is a JSON integer that T can hold.
template <typename T>
std::optional<T> JsonIntegerAs(const nlohmann::json& value) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (std::in_range<T>(n)) return static_cast<T>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (std::in_range<T>(n)) return static_cast<T>(n);
    }
    return std::nullopt;
}

// Which JSON numbers a float read takes.
enum class FloatSource { FLOAT_ONLY, ANY_NUMBER };

// The value as a float when it is a JSON number of the accepted kind within float's range.
std::optional<float> JsonNumberAsFloat(const nlohmann::json& value, FloatSource source);

// The value as a double when it is any JSON number.
std::optional<double> JsonNumberAsDouble(const nlohmann::json& value);

// A short description for messages: "number 2.5", "string \"7\"", "array".
std::string DescribeJsonValue(const nlohmann::json& value);

}  // namespace ruvi
