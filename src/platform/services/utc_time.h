#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/services/clock.h"

namespace ruvi {

// The readable text form of a UtcTime, "2026-12-23T07:15:00.000000Z": ISO 8601 with six
// fraction digits. It round-trips exactly for years 1 to 9999 (the zero date included).
// Throws std::out_of_range for a time outside those years.
std::string FormatUtcTime(UtcTime time);

// Reads "YYYY-MM-DDTHH:MM:SS[.f…]Z" (0 to 6 fraction digits, a real calendar date, no leap
// second). Throws std::invalid_argument naming the text and the rule it breaks.
UtcTime ParseUtcTime(std::string_view text);

// The compact second-resolution stamp used in file names, "20261223T071500Z".
std::string FormatUtcStamp(UtcTime time);

}  // namespace ruvi

// Saves hold a UtcTime as its text form. A malformed text surfaces as a json exception, so the
// save store's typed Load falls back to the default.
template <>
struct nlohmann::adl_serializer<ruvi::UtcTime> {
    static void to_json(nlohmann::json& j, const ruvi::UtcTime& time);
    static void from_json(const nlohmann::json& j, ruvi::UtcTime& time);
};
