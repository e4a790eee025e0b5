/*
 * Checks that JsonLinesLog adds one JSON object per line at the end of a file, keeps what is
 * there, and reports failure through its return value and a message instead of an exception.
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
    // Keys stay in the order given, b before a, and are not sorted.
    EXPECT_TRUE(log.Append({{"b", 2}, {"a", "x"}}));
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
    // Lines stand in call order, so each writer adds at the file's present end and not where its
    // own last line ended.
    EXPECT_EQ(folder.Read("log.jsonl"), "{\"n\":1}\n{\"n\":2}\n{\"n\":3}\n");
}

TEST(JsonLinesLogTest, UnwritablePlaceFailsWithoutThrowingAndSaysSoOnceUntilItWorks) {
    test::TempFolder folder;
    test::LogCapture capture;
    JsonLinesLog log(folder / "later" / "log.jsonl");
    EXPECT_FALSE(log.Append({{"n", 1}}));
    EXPECT_FALSE(log.Append({{"n", 2}}));
    EXPECT_EQ(capture.Count("cannot open the log"), 1);
    EXPECT_NE(capture.Text().find("later/log.jsonl"), std::string::npos);
    std::filesystem::create_directory(folder / "later");
    // The same object recovers once the folder exists, so a failed open is tried again at a later
    // call.
    EXPECT_TRUE(log.Append({{"n", 3}}));
    EXPECT_EQ(folder.Read("later/log.jsonl"), "{\"n\":3}\n");
}

TEST(JsonLinesLogTest, InvalidTextIsReplacedNotThrown) {
    test::TempFolder folder;
    JsonLinesLog log(folder / "log.jsonl");
    // The byte 0xff never occurs in UTF-8, and nlohmann's dump throws on it unless told to replace
    // it.
    EXPECT_TRUE(log.Append({{"name", std::string("bad\xff")}}));
    EXPECT_TRUE(nlohmann::json::accept(folder.Read("log.jsonl")));
}

}  // namespace
}  // namespace ruvi
