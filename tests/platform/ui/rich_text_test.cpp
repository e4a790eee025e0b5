/*
 * Checks how markup is split into styled runs, how it is stripped to plain text, and how colours
 * are read from hex and from names. The parser never rejects a text in these cases: a tag it
 * cannot use stays in the output as ordinary characters.
 */
#include <gtest/gtest.h>

#include "platform/ui/rich_text.h"

namespace ruvi {
namespace {

// Leaves the other fields of the run at their defaults, so a comparison also fails if bold or
// italic is set unexpectedly.
TextRun Styled(std::string text, std::optional<Color> color = std::nullopt, std::optional<float> size = std::nullopt) {
    TextRun r;
    r.text = std::move(text);
    r.color = color;
    r.size = size;
    return r;
}

TEST(RichText, ParsesTheMarkupOfTheGamesTexts) {
    const Color red = Color::Rgb(255, 0, 0);
    const Color green = Color::Rgb(0x22, 0xCC, 0x44);
    const Color halfYellow = Color::Rgb(255, 255, 0, 0x80);
    struct Case {
        std::string markup;
        std::vector<TextRun> runs;
    };
    // Inner tags inherit what they do not set (size 60 stays under red) and a closing tag restores
    // the outer value, as c turns red again after the green b. Five hex digits are no colour, so
    // that tag and its close both stay as text. An empty text gives no runs at all.
    const std::vector<Case> cases = {
        {"plain", {Styled("plain")}},
        {"Deal <color=#22CC44>+25%</color> damage", {Styled("Deal "), Styled("+25%", green), Styled(" damage")}},
        {"<color=#FFFF0080>half</color>", {Styled("half", halfYellow)}},
        {"<color=red>Босс</color> ушёл", {Styled("Босс", red), Styled(" ушёл")}},
        {"<color=\"red\">q</color>", {Styled("q", red)}},
        {"<size=60>big <color=red>red</color></size> small",
         {Styled("big ", std::nullopt, 60.0f), Styled("red", red, 60.0f), Styled(" small")}},
        {"<color=red>a<color=#22CC44>b</color>c</color>", {Styled("a", red), Styled("b", green), Styled("c", red)}},
        {"<color=red>open to the end", {Styled("open to the end", red)}},
        {"1 < 2 and <unknown> tags stay", {Styled("1 < 2 and <unknown> tags stay")}},
        {"</color>stray close", {Styled("</color>stray close")}},
        {"<color=#12345>bad hex</color>", {Styled("<color=#12345>bad hex</color>")}},
        {"<size=abc>x", {Styled("<size=abc>x")}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.markup), c.runs) << c.markup;
}

TEST(RichText, BoldItalicAndStripping) {
    auto runs = ParseRichText("<b>Bold</b> <i>it</i>");
    // The unstyled space between the two tags is a run of its own, at index 1.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_TRUE(runs[2].italic);
    EXPECT_EQ(StripRichText("<color=yellow>Gold</color> <size=50>x2</size>"), "Gold x2");
}

TEST(Color, HexAndNames) {
    EXPECT_EQ(Color::FromHex("#FF000080"), Color::Rgb(255, 0, 0, 128));
    // The leading # is required, and G is not a hex digit.
    EXPECT_FALSE(Color::FromHex("FF0000"));
    EXPECT_FALSE(Color::FromHex("#GG0000"));
    EXPECT_EQ(Color::FromName("Yellow"), Color::Rgb(255, 255, 0));
    EXPECT_FALSE(Color::FromName("blurple"));
}

}  // namespace
}  // namespace ruvi
