/*
 * Builds an option validator that accepts a finite number within a range and otherwise returns the
 * message to show.
 */
#include "app/number_check.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace ruvi {

CLI::Validator PositiveNumberCheck(const std::string& what, double max, const std::string& name) {
    return CLI::Validator(
        [what, max](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // The whole text must be consumed: "12x" stops at the x and is refused. An empty text
            // would pass that test, hence its own check, and "inf" or "nan" parse but are not
            // finite.
            const bool number = !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
            if (number && value > 0 && value <= max) return "";
            return fmt::format("'{}' is not a number of {} above 0 and at most {:.0f}", text, what, max);
        },
        name);
}

}  // namespace ruvi
