/*
 * Checks that ParseJsonChecked answers bad text with a reason and a byte position counted from 1,
 * and that ToValidUtf8 repairs broken bytes. Nesting beyond MAX_JSON_DEPTH is refused, which keeps
 * hostile or damaged input from exhausting the stack. The two functions meet in the message, which
 * must be valid UTF-8 even when the input isn't.
 */
#include "platform/stores/checked_json_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvi {
namespace {

// A text that must come back as a problem, never as an exception or a crash.
struct BadText {
    const char* name;
    std::string text;
    const char* reason;
    std::size_t byte;  // 0: the place is unknown
};

TEST(CheckedJsonParse, EveryKindOfBadTextIsAProblemWithItsPlace) {
    // The depth limit trips on the 65th bracket, at byte 65. The truncated text has 11 bytes, so
    // its error lies one past the end at 12, and the byte \xff is the eighth of its text.
    const BadText cases[] = {
        {"a number beyond a double", R"({"a": 1e400})", "number overflow parsing '1e400'", 0},
        {"a negative one", "[-1e400]", "number overflow parsing '-1e400'", 0},
        {"100000 nested arrays", std::string(100000, '[') + std::string(100000, ']'),
         "nested deeper than 64 arrays and objects", 65},
        {"nested objects",
         std::string(3, ' ') +
             [] {
                 std::string t;
                 // Each turn adds five characters, so after three spaces and 64 full levels the
                 // offending brace is byte 3 + 320 + 1 = 324.
                 for (int i = 0; i < 70; ++i) t += "{\"a\":";
                 return t;
             }(),
         "nested deeper than 64", 3 + 64 * 5 + 1},
        {"truncated", R"({"a": [1, 2)", "syntax error", 12},
        {"invalid UTF-8", "{\"a\": \"\xff\"}", "invalid string", 8},
    };
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonParseResult parsed = ParseJsonChecked(c.text);
        EXPECT_FALSE(parsed.value);
        EXPECT_NE(parsed.reason.find(c.reason), std::string::npos) << parsed.reason;
        EXPECT_EQ(parsed.byte, c.byte);
        // Repairing a text that is already valid changes nothing, so equality proves the message
        // valid.
        EXPECT_EQ(ToValidUtf8(parsed.message), parsed.message) << "the message is valid UTF-8";
    }
}

TEST(CheckedJsonParse, NestingUpToTheLimitAndBracketsInStringsAreFine) {
    const std::string deepest = std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']');
    EXPECT_TRUE(ParseJsonChecked(deepest).value);
    // Brackets inside a string don't count as nesting, and the escaped quote must not end the
    // string early. Parsed, it holds 1000 brackets, one quote and two braces: 1003 characters, as
    // the backslash disappears.
    const std::string inString = "[\"" + std::string(1000, '[') + "\\\"{{\"]";
    const JsonParseResult parsed = ParseJsonChecked(inString);
    ASSERT_TRUE(parsed.value) << parsed.message;
    EXPECT_EQ((*parsed.value)[0].get<std::string>().size(), 1003u);
}

TEST(CheckedJsonParse, InvalidUtf8BecomesReplacementCharacters) {
    // Each bad byte gets its own replacement character, so a four-byte sequence cut to three
    // yields three. The literal with "b" is split because \xff followed directly by b would read
    // as one longer hex escape.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "plain"},
        {"Привет", "Привет"},
        {"a\xff"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong '/'
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"\xF0\x9F\x90\x9F", "\xF0\x9F\x90\x9F"},                  // a fish
        {"\xF0\x9F\x90", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short
    };
    for (const auto& c : cases) EXPECT_EQ(ToValidUtf8(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace ruvi
