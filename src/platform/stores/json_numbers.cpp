/*
 * Describes JSON values for messages and converts JSON numbers, answering nullopt where a value
 * does not fit the wanted type.
 */
#include "platform/stores/json_numbers.h"

#include <cmath>

namespace ruvi {

std::string DescribeJsonValue(const nlohmann::json& value) {
    constexpr std::size_t MAX_TEXT = 60;
    if (value.is_structured()) return value.type_name();
    std::string text = value.dump();
    if (text.size() > MAX_TEXT) text = text.substr(0, MAX_TEXT) + "…";
    return std::string(value.type_name()) + " " + text;
}

std::optional<double> JsonNumberAsDouble(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    return value.get<double>();
}

std::optional<float> JsonNumberAsFloat(const nlohmann::json& value, FloatSource source) {
    // Under FLOAT_ONLY the integer 3 is refused while 3.0 passes, since the library keeps the two
    // as different number types.
    if (source == FloatSource::FLOAT_ONLY && !value.is_number_float()) return std::nullopt;
    const auto number = JsonNumberAsDouble(value);
    if (!number) return std::nullopt;
    // Beyond float's range the conversion is undefined; such a value is not a float setting.
    if (!std::isfinite(*number) || std::fabs(*number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

}  // namespace ruvi
