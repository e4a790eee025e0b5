#pragma once

#include <string>

namespace ruvi {

// A store price as players read it: "$4.99" for US dollars, "Free" (localized) for NO_CURRENCY,
// otherwise "349 RUB" (the number in its own shortest text, then a blank and the currency code as
// the store gives it).
std::string PriceText(double price, const std::string& currency);

}  // namespace ruvi
