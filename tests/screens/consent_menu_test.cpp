/*
 * Answers the first run's consent question with taps and keys, then checks what reached the stored
 * preference, the ad network and the analytics. The evidence comes from the JSON-lines logs the
 * local services write into the session's data folder, which are read afresh at each look. Tests
 * that span a restart note the number of ad log lines afterwards and look only at what follows. A
 * test that needs special settings writes them before it starts the session.
 */
#include "screens/services/consent_menu.h"

#include <gtest/gtest.h>

#include "localization/localization.h"
#include "platform/core/key.h"
#include "platform/json_lines_reader.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_ad_settings.h"
#include "platform/services/local_event_analytics.h"
#include "platform/stores/preference_store.h"
#include "screens/common/screen_context.h"
#include "screens/session_fixture.h"
#include "services/ads_analytics_manager.h"
#include "services/applovin_ad.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/shadow_text.h"

namespace ruvi::test {
namespace {

// Ends with a slash, so that the name of a button or text can be appended directly.
const std::string BODY = std::string("ConsentCanvas/") + ConsentMenu::NAME + "/Panel/Body/";

// The consent question of a first run, answered through the pointer, and what the ads and the
// analytics do with the answer across restarts.
class ConsentMenuTest : public SessionFixture {
protected:
    // Only marks the run as a first one. Each test calls Start itself, because some need a
    // language or a settings file in place before it.
    void SetUp() override { firstRun = true; }

    bool Asked() const { return Shown(ConsentMenu::NAME); }
    std::vector<nlohmann::json> AdLines() const { return ReadJsonLines(data / LocalAdNetwork::LOG_FILE_NAME); }
    // The consent flags sent to the ad network since line `from`, as "true"/"false".
    std::vector<std::string> FlagsSent(std::size_t from = 0) const {
        // Keeps the order of the log, so a comparison with a list checks the number of flags and
        // their order too.
        std::vector<std::string> flags;
        const auto lines = AdLines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i]["event"] == "consent") flags.push_back(lines[i]["value"].get<bool>() ? "true" : "false");
        }
        return flags;
    }
    // Whether every load since line `from` was personalised; nullopt with none.
    std::vector<bool> LoadsPersonalised(std::size_t from = 0) const {
        // One entry for each load in log order, and an empty list when there was none.
        std::vector<bool> loads;
        const auto lines = AdLines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i]["event"] == "load") loads.push_back(lines[i]["personalised"].get<bool>());
        }
        return loads;
    }
    // Waits out the opening animation before the tap and the closing one after it, so Shown can be
    // checked straight away.
    void Answer(const char* button) {
        StepSeconds(PopupFrame::OPEN_TIME + 0.05);
        Tap(BODY + button);
        StepSeconds(PopupFrame::CLOSE_TIME + 0.05);
    }
};

TEST_F(ConsentMenuTest, AskedOnceBeforeAnyPersonalisedAdAndARefusalIsKeptAcrossRestarts) {
    Start();
    Step(2);
    ASSERT_TRUE(Asked());
    // NOT_ASKED is also the fallback, so a key that was never written and one holding that value
    // read the same here.
    EXPECT_EQ(Session().Screens().preferences.GetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_NOT_ASKED),
              ApplovinAd::CONSENT_NOT_ASKED);
    // The HUD's first load comes 3 s in, while the question is still open: not personalised.
    StepSeconds(3.5);
    EXPECT_TRUE(Asked()) << "the question closes only by an answer";
    EXPECT_EQ(LoadsPersonalised(), std::vector<bool>{false});
    EXPECT_TRUE(FlagsSent().empty()) << "no answer, no flag";

    Answer("Refuse");
    EXPECT_FALSE(Asked());
    EXPECT_EQ(FlagsSent(), std::vector<std::string>{"false"});
    const auto metrica = ReadJsonLines(data / LocalEventAnalytics::FILE_NAME);
    ASSERT_FALSE(metrica.empty());
    // Looks at the last line of the log: an event recorded after the switch would stand there
    // instead.
    EXPECT_EQ(metrica.back()["event"], LocalEventAnalytics::STATISTICS_SENDING) << "a refusal stops the statistics";

    Restart();
    // Counted after the restart, so that the loads and flags of the first run stay out of the
    // checks below.
    const std::size_t before = AdLines().size();
    StepSeconds(14);
    EXPECT_FALSE(Asked()) << "asked again after an answer";
    EXPECT_EQ(FlagsSent(before), std::vector<std::string>{"false"}) << "the stored refusal reaches the network";
    const auto loads = LoadsPersonalised(before);
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(loads.empty());
    for (bool personalised : loads) EXPECT_FALSE(personalised);
}

TEST_F(ConsentMenuTest, AnAcceptedAnswerPersonalisesTheAdsFromThenOnAndAfterARestart) {
    Start("ru-RU");
    Step(2);
    ASSERT_TRUE(Asked());
    // Answered before the first load, which comes 3 s in. That is why the list below holds a
    // single true and no earlier false.
    Answer("Accept");
    EXPECT_EQ(Session().Screens().preferences.GetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_NOT_ASKED),
              ApplovinAd::CONSENT_GIVEN);
    StepSeconds(3.5);
    EXPECT_EQ(LoadsPersonalised(), std::vector<bool>{true});
    Restart();
    const std::size_t before = AdLines().size();
    Step(2);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(FlagsSent(before), std::vector<std::string>{"true"});
}

TEST_F(ConsentMenuTest, EscAnswersNothingAndPutsTheQuestionOffUntilTheNextStart) {
    Start();
    Step(2);
    ASSERT_TRUE(Asked());
    StepSeconds(PopupFrame::OPEN_TIME + 0.05);
    Backend().Pointer().KeyTap(Key::Escape, false);
    StepSeconds(PopupFrame::CLOSE_TIME + 0.2);
    EXPECT_FALSE(Asked());
    // Escape leaves the preference as it was, and that is what lets the question come back after
    // the restart.
    EXPECT_EQ(Session().Screens().preferences.GetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_NOT_ASKED),
              ApplovinAd::CONSENT_NOT_ASKED);
    EXPECT_TRUE(FlagsSent().empty()) << "no answer, no flag";
    // The ad service asks again later in the run: the player is not asked twice.
    AdsAnalyticsManager::consentObservers.Notify([](IConsentObserver& o) { o.OnConsentDialog(); });
    Step(2);
    EXPECT_FALSE(Asked());
    Restart();
    Step(2);
    EXPECT_TRUE(Asked()) << "the next start asks again";
}

TEST_F(ConsentMenuTest, TheQuestionSaysWhatEachConfiguredServiceDoesWithData) {
    // Each language gets a session of its own, ended by Stop. The question is never answered here,
    // so the second start asks it again.
    for (const char* lang : {"en-US", "ru-RU"}) {
        Start(lang);
        Step(2);
        ASSERT_TRUE(Asked());
        const std::string said = Ui(BODY + "DataUse").GetComponent<ShadowText>()->GetText();
        for (const char* service : {LocalAdNetwork::NAME, LocalEventAnalytics::NAME, "local-attribution"}) {
            const std::string line = Localization::GetString(std::string(ConsentMenu::DATA_USE_PREFIX) + service);
            // A result equal to the key itself counts as a missing text.
            EXPECT_NE(line, std::string(ConsentMenu::DATA_USE_PREFIX) + service) << lang << ": no text for " << service;
            EXPECT_NE(said.find(line), std::string::npos) << lang << ": " << said;
        }
        // Lets the popup finish growing, so that the picture shows it at full size.
        StepSeconds(PopupFrame::OPEN_TIME + 0.1);
        Shot(std::string("consent-") + lang);
        Stop();
    }
}

TEST_F(ConsentMenuTest, OutsideAConsentRegionNothingIsAsked) {
    // Written before Start, so that the session finds the setting when its ad network comes up.
    data.Write(LocalAdSettingsFile::FILE_NAME, R"({"consentRegion": false})");
    Start();
    StepSeconds(1);
    EXPECT_FALSE(Asked());
    EXPECT_TRUE(FlagsSent().empty());
}

}  // namespace
}  // namespace ruvi::test
