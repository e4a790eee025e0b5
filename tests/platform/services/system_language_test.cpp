/*
 * Gives ReadSystemLanguage a lookup over a small map in place of the process environment, and
 * checks that the winning variable's text comes back unchanged, encoding suffix included.
 */
#include "platform/services/system_language.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace ruvi {
namespace {

TEST(SystemLanguageTest, FirstSetAndNonEmptyOfLcAllLcMessagesLang) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* expected;
    };
    const Case cases[] = {
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}, "ru_RU.UTF-8"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ru_RU"}}, "de_DE"},
        {{{"LC_MESSAGES", ""}, {"LANG", "ru_RU"}}, "ru_RU"},
        {{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, "C"},  // C overrides: the game starts in English
        {{{"LC_CTYPE", "ru_RU"}, {"LANGUAGE", "ru"}}, ""},  // not consulted
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Returns null for an unset variable, as getenv does, but a pointer to empty text for one
        // set to "", so both ways of being skipped are covered.
        const std::string got = ReadSystemLanguage([&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(got, c.expected);
    }
}

}  // namespace
}  // namespace ruvi
