#include "screens/services/price_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace ruvi {

std::string PriceText(double price, const std::string& currency) {
    std::string lower = currency;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "usd") return fmt::format("${}", price);
    return fmt::format("{} {}", price, currency);
}

}  // namespace ruvi
