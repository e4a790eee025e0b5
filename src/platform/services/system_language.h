#pragma once

#include <functional>
#include <string>

namespace ruvi {

// Reads one environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The user's language as the system writes it ("ru_RU.UTF-8", "de_DE", "C"): the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty, as POSIX ranks them; empty when none
// is. "C" and "POSIX" are passed on as they are (they mean English to the game).
std::string ReadSystemLanguage();
std::string ReadSystemLanguage(const EnvironmentReader& getEnv);

}  // namespace ruvi
