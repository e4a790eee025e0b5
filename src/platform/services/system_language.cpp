/*
 * Picks the first locale variable with a non-empty value through a replaceable lookup function;
 * the overload without arguments looks in the process environment.
 */
#include "platform/services/system_language.h"

#include <cstdlib>

namespace ruvi {

std::string ReadSystemLanguage() {
    return ReadSystemLanguage([](const char* name) -> const char* { return std::getenv(name); });
}

std::string ReadSystemLanguage(const EnvironmentReader& getEnv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace ruvi
