/*
 * Checks a log that adds one JSON object per line, judging it by the bytes left in a temporary
 * folder. Append answers with a bool, and its failures show up in the captured program log.
 * Several writers may share one path, so each has to cope with the file growing or being moved
 * between its own calls.
 */
#include "platform/services/json_lines_log.h"

#include <gtest/gtest.h>

#include "platform/log_capture.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

TEST(JsonLinesLogTest, AppendsOneCompactLinePerCallAfterEarlierContent) {
    test::TempFolder folder;
    folder.Write("log.jsonl", "{\"old\":1}\n");
    JsonLinesLog log(folder / "log.jsonl");
    EXPECT_TRUE(log.Append({{"b", 2}, {"a", "x"}}));
    // An object without members is still written as {}, and keys keep the order they were given
    // in: b stays before a above.
    EXPECT_TRUE(log.Append({{"c", nlohmann::ordered_json::object()}}));
    EXPECT_EQ(folder.Read("log.jsonl"), "{\"old\":1}\n{\"b\":2,\"a\":\"x\"}\n{\"c\":{}}\n");
}

TEST(JsonLinesLogTest, TwoWritersOnOneFileInterleaveWholeLines) {
    test::TempFolder folder;
    JsonLinesLog first(folder / "log.jsonl");
    JsonLinesLog second(folder / "log.jsonl");
    first.Append({{"n", 1}});
    second.Append({{"n", 2}});
    first.Append({{"n", 3}});
    EXPECT_EQ(folder.Read("log.jsonl"), "{\"n\":1}\n{\"n\":2}\n{\"n\":3}\n");
}

TEST(JsonLinesLogTest, UnwritablePlaceFailsWithoutThrowingAndSaysSoOnceUntilItWorks) {
    test::TempFolder folder;
    test::LogCapture capture;
    JsonLinesLog log(folder / "later" / "log.jsonl");
    EXPECT_FALSE(log.Append({{"n", 1}}));
    EXPECT_FALSE(log.Append({{"n", 2}}));
    // Two failed calls leave one message, so a log that stays unwritable does not flood the
    // program log.
    EXPECT_EQ(capture.Count("cannot open the log"), 1);
    EXPECT_NE(capture.Text().find("later/log.jsonl"), std::string::npos);
    std::filesystem::create_directory(folder / "later");
    // The same object recovers once the folder exists, so a failed open must not be remembered as
    // final.
    EXPECT_TRUE(log.Append({{"n", 3}}));
    EXPECT_EQ(folder.Read("later/log.jsonl"), "{\"n\":3}\n");
}

// Lines of 8 bytes ({"n":N} and a newline) under a limit of 20: two fit, the third moves them.
TEST(JsonLinesLogTest, AFullLogMovesToTheOlderFileAndStartsAgain) {
    test::TempFolder folder;
    JsonLinesLog first(folder / "log.jsonl", 20);
    JsonLinesLog second(folder / "log.jsonl", 20);
    EXPECT_EQ(first.OlderPath(), folder / "log.jsonl.1");
    struct Step {
        JsonLinesLog* writer;
        int n;
        const char* live;
        const char* older;  // nullptr: none yet
    };
    // The rows build on one another and on the same two files, so their order matters.
    const Step steps[] = {
        {&first, 1, "{\"n\":1}\n", nullptr},
        {&second, 2, "{\"n\":1}\n{\"n\":2}\n", nullptr},
        {&first, 3, "{\"n\":3}\n", "{\"n\":1}\n{\"n\":2}\n"},
        // The other writer's file was moved: it follows to the new one.
        {&second, 4, "{\"n\":3}\n{\"n\":4}\n", "{\"n\":1}\n{\"n\":2}\n"},
        // Only one older file: the oldest lines go.
        {&second, 5, "{\"n\":5}\n", "{\"n\":3}\n{\"n\":4}\n"},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.writer->Append({{"n", step.n}})) << step.n;
        EXPECT_EQ(folder.Read("log.jsonl"), step.live) << step.n;
        if (step.older == nullptr) {
            EXPECT_FALSE(std::filesystem::exists(folder / "log.jsonl.1")) << step.n;
        } else {
            EXPECT_EQ(folder.Read("log.jsonl.1"), step.older) << step.n;
        }
    }
    // A line longer than the limit still goes in, alone.
    ASSERT_TRUE(first.Append({{"long", std::string(40, 'x')}}));
    // The live file held 8 bytes, so the long line moves it first. Its own size is 9 bytes up to
    // the opening quote of the value, 40 of text, 2 to close and a newline: 52.
    EXPECT_EQ(folder.Read("log.jsonl.1"), "{\"n\":5}\n");
    EXPECT_EQ(folder.Read("log.jsonl").size(), 52u);
}

TEST(JsonLinesLogTest, InvalidTextIsReplacedNotThrown) {
    test::TempFolder folder;
    JsonLinesLog log(folder / "log.jsonl");
    // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump throws on it unless told to
    // replace or ignore such bytes.
    EXPECT_TRUE(log.Append({{"name", std::string("bad\xff")}}));
    EXPECT_TRUE(nlohmann::json::accept(folder.Read("log.jsonl")));
}

}  // namespace
}  // namespace ruvi
