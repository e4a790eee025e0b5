/*
 * Checks, from a table of system locale names, which of the two game languages is chosen at the
 * start.
 */
#include "localization/start_language.h"

#include <gtest/gtest.h>

namespace ruvi {
namespace {

TEST(StartLanguageTest, RussianSystemsStartInRussianAllOthersInEnglish) {
    struct Case {
        const char* system;
        const char* expected;
    };
    // The language part decides, in either case: region, encoding and modifier do not matter, so
    // "ru_UA" is Russian and "uk_UA" English. "run" shows that beginning with "ru" is not enough.
    const Case cases[] = {
        {"ru", LANG_RUSSIAN},          {"ru_RU.UTF-8", LANG_RUSSIAN}, {"ru-RU", LANG_RUSSIAN},
        {"ru_UA", LANG_RUSSIAN},       {"RU_ru", LANG_RUSSIAN},       {"ru@latin", LANG_RUSSIAN},
        {"Russian_Russia.1251", LANG_RUSSIAN},
        {"de_DE.UTF-8", LANG_ENGLISH}, {"en_US", LANG_ENGLISH},       {"C", LANG_ENGLISH},
        {"POSIX", LANG_ENGLISH},       {"C.UTF-8", LANG_ENGLISH},     {"", LANG_ENGLISH},
        {"rus", LANG_RUSSIAN},         {"run", LANG_ENGLISH},         {"r", LANG_ENGLISH},
        {"uk_UA", LANG_ENGLISH},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseStartLanguage(c.system), c.expected) << c.system;
}

}  // namespace
}  // namespace ruvi
