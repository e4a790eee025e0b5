/*
 * Checks what two analytics adapters leave in the files of their local services. The AppMetrica
 * tests call the adapter, which hands events to a LocalEventAnalytics that writes one JSON line
 * per event, and then compare the file's text or event names. The AppsFlyer tests do the same with
 * a LocalAttribution, where a start, or its refusal, is the one event expected. A manual clock
 * makes the time stamps exact, and a temporary folder gives each test its own file.
 */
#include "services/appmetrica_analytics.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/json_lines_reader.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_attribution.h"
#include "platform/services/local_event_analytics.h"
#include "platform/services/manual_clock.h"
#include "platform/temp_folder.h"
#include "services/apps_flyer_analytics.h"

namespace ruvi {
namespace {

using test::SplitLines;

class AppmetricaAnalyticsTest : public ::testing::Test {
protected:
    std::string Lines() const { return folder.Read(LocalEventAnalytics::FILE_NAME); }

    // The order of these members matters: the service is built from the folder and the clock, and
    // the adapter from the service. Destruction runs the other way, so nothing outlives what it
    // refers to.
    test::TempFolder folder;
    ManualClock clock;
    LocalEventAnalytics service{folder / LocalEventAnalytics::FILE_NAME, clock};
    AppmetricaAnalytics analytics{service};
};

// Runs a table of calls against one adapter and compares the whole file with the lines expected.
TEST_F(AppmetricaAnalyticsTest, EveryMilestoneIsOneLineWithTheDashboardNameAndParameters) {
    struct Case {
        std::function<void(IAnalytics&)> call;
        const char* line;  // empty: the call sends nothing
    };
    // The clock is never advanced here, so the lines share one time stamp. The price goes in as
    // the float 19.99f and must come out as the text "19.99", without the digits a float adds when
    // widened.
    const std::vector<Case> cases{
        {[](IAnalytics& a) { a.Init(); }, ""},
        {[](IAnalytics& a) { a.ShowInterstitial(); }, ""},
        {[](IAnalytics& a) { a.ShowRewarded("moneybox", LocalAdNetwork::NAME); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"video_ads_watch","params":{"ad_type":"rewarded","placement":"moneybox","network":"local-ad-network"}})"},
        {[](IAnalytics& a) { a.Purchase("pearls_4", "USD", 19.99f); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"payment_succeed","params":{"inapp_id":"pearls_4","currency":"USD","price":"19.99"}})"},
        {[](IAnalytics& a) { a.TutorialShown(5); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"tutorial_finish","params":{"quest":"5"}})"},
        {[](IAnalytics& a) { a.QuestComplete(11); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"quest_finish","params":{"quest":"11"}})"},
        // The level comes first although the wave is the first argument.
        {[](IAnalytics& a) { a.Level(3, 12); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"level_finish","params":{"level":"12","wave":"3"}})"},
        {[](IAnalytics& a) { a.Rate(5); },
         R"({"time":"2020-01-01T00:00:00.000000Z","event":"rate","params":{"stars":"5"}})"},
    };
    std::vector<std::string> expected;
    // The calls share one file, so a line from a call that should be silent, or a line out of
    // order, breaks the comparison below.
    for (const Case& c : cases) {
        c.call(analytics);
        if (*c.line != '\0') expected.push_back(c.line);
    }
    EXPECT_EQ(SplitLines(Lines()), expected);
}

TEST_F(AppmetricaAnalyticsTest, LinesAreAppendedAfterWhatAnEarlierRunWrote) {
    const std::string earlier = R"({"time":"2019-12-31T23:59:59.000000Z","event":"rate","params":{"stars":"4"}})"
                                "\n";
    // The fixture's service already exists at this point, so the old line appears between its
    // construction and its first event and must still survive.
    folder.Write(LocalEventAnalytics::FILE_NAME, earlier);
    // 90 seconds after midnight gives the 00:01:30 in the expected stamp.
    clock.Advance(std::chrono::seconds(90));
    analytics.QuestComplete(2);
    EXPECT_EQ(Lines(), earlier +
                           R"({"time":"2020-01-01T00:01:30.000000Z","event":"quest_finish","params":{"quest":"2"}})"
                           "\n");
}

// A raw line break inside the placement would split the event in two, so the line count is checked
// first; parsing the line must then give back the original text, quote and break included.
TEST_F(AppmetricaAnalyticsTest, TextThatNeedsEscapingStaysOneValidLine) {
    analytics.ShowRewarded("a\"b\nc", LocalAdNetwork::NAME);
    const auto lines = SplitLines(Lines());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["params"]["placement"], "a\"b\nc");
}

// Both consent changes leave a "statistics_sending" event, the refusal included. The quest and the
// level between them are dropped rather than held back: after consent only the later rating
// follows.
TEST_F(AppmetricaAnalyticsTest, WithoutConsentNothingIsSentUntilItIsGiven) {
    analytics.SetGDRP(false);
    analytics.QuestComplete(1);
    analytics.Level(1, 1);
    analytics.SetGDRP(true);
    analytics.Rate(3);
    EXPECT_EQ(test::EventNames(service.Path()),
              (std::vector<std::string>{"statistics_sending", "statistics_sending", "rate"}));
}

// The four milestones after Init must add nothing, so the start is the single line in the file.
TEST(AppsFlyerAnalyticsTest, StartsWithItsKeyAndThePackageIdAndReportsNothing) {
    test::TempFolder folder;
    ManualClock clock;
    LocalAttribution service{folder / LocalAttribution::FILE_NAME, clock};
    const std::string key = "abcdefghij0123456789XY";
    AppsFlyerAnalytics analytics{service, ServiceKey{key}, "org.example.ruvi"};
    analytics.Init();
    analytics.Level(1, 2);
    analytics.QuestComplete(3);
    analytics.TutorialShown(1);
    analytics.ShowRewarded("quest", LocalAdNetwork::NAME);
    const auto lines = test::ReadJsonLines(service.Path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "start");
    EXPECT_EQ(lines[0]["appId"], "org.example.ruvi");
    EXPECT_EQ(lines[0]["callbackObject"], AppsFlyerAnalytics::CALLBACK_OBJECT);
    EXPECT_TRUE(service.IsStarted());
    // Searches the raw text instead of one field, so the key would be found wherever in the file
    // it was written.
    EXPECT_EQ(folder.Read(LocalAttribution::FILE_NAME).find(key), std::string::npos) << "the key was logged";
}

// A default-constructed key stops the start, yet the attempt leaves a trace: one "start_refused"
// event and a service that does not count as started.
TEST(AppsFlyerAnalyticsTest, WithoutAKeyTheServiceRefusesToStart) {
    test::TempFolder folder;
    ManualClock clock;
    LocalAttribution service{folder / LocalAttribution::FILE_NAME, clock};
    AppsFlyerAnalytics analytics{service, ServiceKey{}, "org.example.ruvi"};
    analytics.Init();
    EXPECT_FALSE(service.IsStarted());
    EXPECT_EQ(test::EventNames(service.Path()), std::vector<std::string>{"start_refused"});
}

}  // namespace
}  // namespace ruvi
