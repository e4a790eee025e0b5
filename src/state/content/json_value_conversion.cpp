/*
 * Checks a JSON value's type and range before storing it in a field of a given C++ type. Each
 * overload returns a phrase such as "must be a string, found null", which a caller can put after a
 * field name or an array index. The output is written only on success, so a rejected value leaves
 * the field as it was.
 */
#include "state/content/json_value_conversion.h"

#include <cmath>
#include <limits>

namespace ruvi {

std::optional<std::string> ConvertJson(const nlohmann::json& value, int& out) {
    if (!value.is_number_integer()) return fmt::format("must be an integer, found {}", value.type_name());
    // The library keeps unsigned integers apart, and they are compared as unsigned first: read as
    // int64, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return fmt::format("must be at most {}, found {}", std::numeric_limits<int>::max(), number);
        }
        out = static_cast<int>(number);
        return std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return fmt::format("must fit in 32 bits, found {}", number);
    }
    out = static_cast<int>(number);
    return std::nullopt;
}

std::optional<std::string> ConvertJson(const nlohmann::json& value, double& out) {
    // Integers are accepted as well as fractions, so 3 is stored as 3.0.
    if (!value.is_number()) return fmt::format("must be a number, found {}", value.type_name());
    out = value.get<double>();
    return std::nullopt;
}

std::optional<std::string> ConvertJson(const nlohmann::json& value, float& out) {
    double number = 0;
    if (auto rule = ConvertJson(value, number)) return rule;
    // The range is checked while the value is still a double, because 1e39 has no finite float to
    // narrow to.
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return fmt::format("is too large for a float: {}", number);
    }
    out = static_cast<float>(number);
    return std::nullopt;
}

std::optional<std::string> ConvertJson(const nlohmann::json& value, bool& out) {
    // The numbers 0 and 1 are not taken as booleans.
    if (!value.is_boolean()) return fmt::format("must be true or false, found {}", value.type_name());
    out = value.get<bool>();
    return std::nullopt;
}

std::optional<std::string> ConvertJson(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return fmt::format("must be a string, found {}", value.type_name());
    out = value.get<std::string>();
    return std::nullopt;
}

}  // namespace ruvi
