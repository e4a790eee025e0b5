#include "localization/start_language.h"

#include <algorithm>
#include <cctype>

namespace ruvi {

std::string ChooseStartLanguage(std::string_view systemLanguage) {
    // The language part ends where territory, codeset or modifier begin.
    const std::string_view language = systemLanguage.substr(0, systemLanguage.find_first_of("_-.@"));
    std::string lower(language);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "ru" || lower == "rus" || lower == "russian" ? LANG_RUSSIAN : LANG_ENGLISH;
}

}  // namespace ruvi
