/*
 * Checks how JSON text is parsed into either a value or one content problem. Byte offsets are
 * turned into line and column, and a failed parse or an absent file must come back as an empty
 * result plus a problem in the caller's list, not as an exception.
 */
#include "state/content/json_text.h"

#include <gtest/gtest.h>

namespace ruvi {
namespace {

TEST(PositionOfOffset, CountsLinesAndColumnsFromOne) {
    const std::string text = "ab\ncd\n\nef";
    const struct {
        size_t offset;
        int line;
        int column;
    } cases[] = {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 2, 1}, {4, 2, 2}, {6, 3, 1}, {7, 4, 1}, {8, 4, 2}, {99, 4, 3}};
    for (const auto& c : cases) {
        const TextPosition at = PositionOfOffset(text, c.offset);
        EXPECT_EQ(at.line, c.line) << c.offset;
        EXPECT_EQ(at.column, c.column) << c.offset;
    }
}

TEST(ParseJsonText, PlacesTheErrorAtItsLineAndColumn) {
    const struct {
        const char* text;
        const char* place;
    } cases[] = {
        {"{\"a\": 1,\n \"b\": }", "2:7"},    // value missing
        {"{\"a\": [1, 2\n", "2:1"},          // cut short: the end of the text
        {"", "1:1"},                         // empty file
        {"{} x", "1:4"},                     // trailing garbage
        {"{\"a\": 1e400}", "file"},            // beyond a double: no place to point at
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]", "1:65"},  // too deep
    };
    for (const auto& c : cases) {
        std::vector<ContentProblem> problems;
        EXPECT_FALSE(ParseJsonText(c.text, "x.json", problems).has_value()) << c.text;
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0].file, "x.json");
        EXPECT_EQ(problems[0].place, c.place) << c.text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(problems[0].rule.rfind("malformed JSON: ", 0), 0u) << problems[0].rule;
        EXPECT_EQ(problems[0].rule.find("json.exception"), std::string::npos) << problems[0].rule;
    }
}

TEST(ReadJsonFile, AMissingFileIsAProblemNotAnException) {
    std::vector<ContentProblem> problems;
    EXPECT_FALSE(ReadJsonFile("/nonexistent/folder/levels.json", "levels.json", problems).has_value());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ToString(), "levels.json: file: missing: no file at /nonexistent/folder/levels.json");
}

}  // namespace
}  // namespace ruvi
