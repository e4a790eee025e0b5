#pragma once

#include <string>
#include <string_view>

namespace ruvi {

inline constexpr const char* LANG_ENGLISH = "en-US";
inline constexpr const char* LANG_RUSSIAN = "ru-RU";

// The language the game starts in for a system language written as a locale ("ru", "ru_RU.UTF-8",
// "ru-RU", "Russian"): "ru-RU" for Russian, "en-US" for everything else ("C", "POSIX", empty too).
std::string ChooseStartLanguage(std::string_view systemLanguage);

}  // namespace ruvi
