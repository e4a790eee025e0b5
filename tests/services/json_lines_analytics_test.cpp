/*
 * Checks that JsonLinesAnalytics writes calls on the analytics interface as JSON lines, each with
 * the time, the method's name and its arguments as text. The tests make the calls, then read the
 * log from a temporary folder, with a clock that moves only on request.
 */
#include "services/json_lines_analytics.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/services/manual_clock.h"
#include "platform/json_lines_reader.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

using test::SplitLines;

// The log path and the clock go into the analytics object, so both are declared before it.
class JsonLinesAnalyticsTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    ManualClock clock;
    JsonLinesAnalytics analytics{folder / JsonLinesAnalytics::FILE_NAME, clock};
};

TEST_F(JsonLinesAnalyticsTest, EveryEventIsOneLineWithTimeNameAndTextParameters) {
    struct Case {
        std::function<void(IAnalytics&)> call;
        const char* line;
    };
    // SetGDRP(false) comes early on purpose: the events after it are still expected, so this log
    // does not depend on consent. For Level(3, 12) the first argument is the wave, yet the level
    // is written first. Calls without arguments still carry an empty params object.
    const std::vector<Case> cases{
        {[](IAnalytics& a) { a.Init(); }, R"({"time":"2020-01-01T00:00:00.000000Z","event":"Init","params":{}})"},
        {[](IAnalytics& a) { a.SetGDRP(false); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"SetGDRP","params":{"value":"false"}})"},
        {[](IAnalytics& a) { a.ShowInterstitial(); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"ShowInterstitial","params":{}})"},
        {[](IAnalytics& a) { a.ShowRewarded("moneybox"); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"ShowRewarded","params":{"placement":"moneybox"}})"},
        {[](IAnalytics& a) { a.Purchase("pearls_4", "USD", 19.99f); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"Purchase","params":{"productId":"pearls_4","currency":"USD","price":"19.99"}})"},
        {[](IAnalytics& a) { a.TutorialShown(5); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"TutorialShown","params":{"id":"5"}})"},
        {[](IAnalytics& a) { a.QuestComplete(11); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"QuestComplete","params":{"id":"11"}})"},
        {[](IAnalytics& a) { a.Level(3, 12); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"Level","params":{"level":"12","wave":"3"}})"},
        {[](IAnalytics& a) { a.Rate(5); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"Rate","params":{"stars":"5"}})"},
    };
    std::vector<std::string> expected;
    // All cases share one log, so the final comparison checks the order and the number of lines as
    // well as their text.
    for (const Case& c : cases) {
        c.call(analytics);
        expected.push_back(c.line);
    }
    EXPECT_EQ(SplitLines(folder.Read(JsonLinesAnalytics::FILE_NAME)), expected);
}

TEST_F(JsonLinesAnalyticsTest, LinesAreAppendedAfterWhatAnEarlierRunWrote) {
    const std::string earlier = R"({"time":"2019-12-31T23:59:59.000000Z","event":"Init","params":{}})" "\n";
    // The earlier line is put in place before the first event, which must leave it untouched.
    // Starting from midnight, 90 seconds give 00:01:30.
    folder.Write(JsonLinesAnalytics::FILE_NAME, earlier);
    clock.Advance(std::chrono::seconds(90));
    analytics.QuestComplete(2);
    EXPECT_EQ(folder.Read(JsonLinesAnalytics::FILE_NAME),
              earlier + R"({"time":"2020-01-01T00:01:30.000000Z","event":"QuestComplete","params":{"id":"2"}})" "\n");
}

TEST_F(JsonLinesAnalyticsTest, TextThatNeedsEscapingStaysOneValidLine) {
    analytics.ShowRewarded("a\"b\nc");
    const auto lines = SplitLines(folder.Read(JsonLinesAnalytics::FILE_NAME));
    // An unescaped line break would make two lines here. Parsing then shows that the text comes
    // back unchanged, quote included.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["params"]["placement"], "a\"b\nc");
}

}  // namespace
}  // namespace ruvi
