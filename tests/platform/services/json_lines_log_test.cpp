#include "platform/services/json_lines_log.h"

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace ruvi {
namespace {

TEST(JsonLinesLogTest, AppendsOneCompactLinePerCallAfterEarlierContent) {
    test::TempFolder folder;
    folder.Write("log.jsonl", "{\"old\":1}\n");
    JsonLinesLog log(folder / "log.jsonl");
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
    EXPECT_EQ(folder.Read("log.jsonl"), "{\"n\":1}\n{\"n\":2}\n{\"n\":3}\n");
}

TEST(JsonLinesLogTest, UnwritablePlaceFailsWithoutThrowing) {
    test::TempFolder folder;
    JsonLinesLog log(folder / "missing" / "log.jsonl");
    EXPECT_FALSE(log.Append({{"n", 1}}));
}

TEST(JsonLinesLogTest, InvalidTextIsReplacedNotThrown) {
    test::TempFolder folder;
    JsonLinesLog log(folder / "log.jsonl");
    EXPECT_TRUE(log.Append({{"name", std::string("bad\xff")}}));
    EXPECT_TRUE(nlohmann::json::accept(folder.Read("log.jsonl")));
}

}  // namespace
}  // namespace ruvi
