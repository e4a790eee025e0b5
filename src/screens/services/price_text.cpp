/*
 * Turns a price and its currency code into display text, recognising "usd" in any letter case.
 */
#include "screens/services/price_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "localization/localization.h"
#include "platform/services/in_app_store.h"

namespace ruvi {

std::string PriceText(double price, const std::string& currency) {
    if (currency == NO_CURRENCY) return Localization::GetString("storeFree");
    std::string lower = currency;
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "usd") return fmt::format("${}", price);
    return fmt::format("{} {}", price, currency);
}

}  // namespace ruvi
