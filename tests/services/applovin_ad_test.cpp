/*
 * Runs ApplovinAd against a simulated ad network, with a real scene, facade, pause and analytics
 * around it. Each scene step moves the network on through its driver, so loads, videos and rewards
 * come from stepping, and the outcome is read back from the callback and from the JSON lines that
 * the network and the analytics write. The first step must come before anything else, since the
 * service is up only after it. The later tests start without the fixture, to vary the stored
 * consent and to follow the key into the log.
 */
#include "services/applovin_ad.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/json_lines_reader.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_event_analytics.h"
#include "platform/services/manual_clock.h"
#include "platform/services/seeded_random_source.h"
#include "platform/stores/in_memory_preference_store.h"
#include "platform/temp_folder.h"
#include "services/ads_analytics_manager.h"
#include "services/appmetrica_analytics.h"
#include "services/local_ad_network_driver.h"
#include "services/scene_pause.h"

namespace ruvi {
namespace {

using test::EventNames;

// Registers in the facade's static list for the life of a test.
class RecordingRewardedObserver final : public IRewardedObserver {
public:
    // The list is static and outlives the test, so the destructor has to take the observer out
    // again, or the next notification would go to a dead object.
    RecordingRewardedObserver() { AdsAnalyticsManager::rewardedObservers.Add(this); }
    ~RecordingRewardedObserver() override { AdsAnalyticsManager::rewardedObservers.Remove(this); }
    void OnRewardedReady() override { calls.push_back("ready"); }
    void OnRewardedNotReady() override { calls.push_back("not ready"); }
    std::vector<std::string> calls;
};

// The whole rewarded road on the real engine: facade, adapter, local network and its driver.
class ApplovinAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two ids differ so that the log shows which one was used; with runsOnAndroid false it
        // has to be the iOS one.
        ad.rewardedAndroidAdUnitId = "rewarded-android";
        ad.rewardedIosAdUnitId = "rewarded-ios";
        ad.runsOnAndroid = false;
        ad.gamePause = &pause;
        scene.CreateObject("Ads", nullptr, [&](GameObject& object) {
            object.AddComponent<LocalAdNetworkDriver>().network = &network;
            facade = &object.AddComponent<AdsAnalyticsManager>();
            facade->ads = {&ad};
            facade->analytics = {&analytics};
            facade->preferences = &preferences;
        });
        // The service comes up in the first frame.
        scene.Step(0.0f);
        const std::vector<std::string> startup = EventNames(network.LogPath());
        // Later checks skip exactly these two lines. A failed ASSERT in SetUp also keeps the test
        // body from running on a service that is not up.
        ASSERT_EQ(startup, (std::vector<std::string>{"init", "initialized"}));
    }

    // Shows a ready video; the callback notes its result and the frame it came in.
    void ShowReadyVideo() {
        // Makes a video ready without a load, so the log gets "loaded" with no "load" before it.
        network.ForceReady();
        facade->ShowRewarded(
            [this](bool hasReward) {
                results.push_back(hasReward);
                resultFrame = scene.Time().frameCount;
            },
            "chest");
    }
    std::vector<std::string> AnalyticsEvents() const { return EventNames(folder / LocalEventAnalytics::FILE_NAME); }
    // What the network logged after its start-up.
    std::vector<std::string> NetworkEvents() const {
        std::vector<std::string> events = EventNames(network.LogPath());
        // Drops "init" and "initialized", whose presence SetUp has already checked.
        events.erase(events.begin(), events.begin() + 2);
        return events;
    }

    // Declared first and so destroyed last: the network and the analytics below write their logs
    // into this folder.
    test::TempFolder folder;
    ManualClock clock;
    SeededRandomSource random{5};
    LocalAdNetwork network{LocalAdSettings{}, random, clock, folder / LocalAdNetwork::LOG_FILE_NAME};
    LocalEventAnalytics metrica{folder / LocalEventAnalytics::FILE_NAME, clock};
    AppmetricaAnalytics analytics{metrica};
    InMemoryPreferenceStore preferences;
    Scene scene;
    ScenePause pause{scene};
    ApplovinAd ad{network, preferences, ServiceKey{}};
    AdsAnalyticsManager* facade = nullptr;
    std::vector<bool> results;
    // Stays -1 until a result arrives, which no counted frame can match.
    std::int64_t resultFrame = -1;
};

// Follows one video to its end: the reward comes in one frame, the payment and the resume in the
// next, and nothing is paid after that.
TEST_F(ApplovinAdTest, WatchedVideoPaysOnceOneFrameAfterTheRewardAndResumes) {
    int resumed = 0;
    scene.AddResumeCallback([&] { ++resumed; });
    ShowReadyVideo();
    EXPECT_TRUE(scene.IsPaused());
    EXPECT_TRUE(network.IsPlaying());
    // Four steps of one second leave one second of the video, so it lasts five. It has to run on
    // during the pause, or the game would wait for it forever.
    for (int i = 0; i < 4; ++i) scene.Step(1.0f);
    EXPECT_TRUE(network.IsPlaying()) << "the video ran on while the game was paused";
    EXPECT_FLOAT_EQ(network.SecondsLeft(), 1.0f);
    // The fifth second ends the video. The callback is still waiting here, because the result is
    // put off by a frame.
    scene.Step(1.0f);
    const std::int64_t rewardFrame = scene.Time().frameCount;
    EXPECT_FALSE(network.IsPlaying());
    EXPECT_TRUE(results.empty()) << "paid in the frame of the reward";
    scene.Step(1.0f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(resultFrame, rewardFrame + 1);
    EXPECT_FALSE(scene.IsPaused());
    EXPECT_EQ(resumed, 1);
    // These extra frames give a late second payment the chance to show itself.
    for (int i = 0; i < 3; ++i) scene.Step(1.0f);
    EXPECT_EQ(results, std::vector<bool>{true}) << "the close after the reward paid again";
    EXPECT_EQ(NetworkEvents(), (std::vector<std::string>{"loaded", "show", "reward", "close"}));
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"video_ads_watch"}));
    // Index 3 is the "show" line, after "init", "initialized" and "loaded".
    EXPECT_EQ(test::ReadJsonLines(network.LogPath())[3]["unit"], "rewarded-ios");
}

// Closing after two of the five seconds gives false instead of silence, so the caller can tell a
// skipped video from one still playing. This result waits a frame too.
TEST_F(ApplovinAdTest, VideoClosedEarlyReportsNoRewardOnce) {
    ShowReadyVideo();
    scene.Step(1.0f);
    scene.Step(1.0f);
    network.CloseVideo();
    EXPECT_TRUE(results.empty());
    scene.Step(1.0f);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(scene.IsPaused());
    // Six seconds go past the point where the video would have ended, so a reward still running in
    // the background would turn up.
    for (int i = 0; i < 6; ++i) scene.Step(1.0f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// The request itself starts the load, but the video that comes in later is not shown by itself:
// the player has to ask again. No "video_ads_watch" is logged, since nothing was shown.
TEST_F(ApplovinAdTest, NoVideoReadyStartsALoadAndReportsNothing) {
    facade->ShowRewarded([this](bool r) { results.push_back(r); }, "fishnet");
    EXPECT_FALSE(scene.IsPaused());
    EXPECT_EQ(network.LoadState(), LocalAdNetwork::State::LOADING);
    for (int i = 0; i < 4; ++i) scene.Step(1.0f);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{});
    EXPECT_TRUE(facade->CanShowRewarded()) << "the load the tap started came in";
}

TEST_F(ApplovinAdTest, FailedShowingKeepsTheCallbackAndLeavesTheGameRunning) {
    LocalAdSettings failing;
    // A chance of 1 makes the failure certain, whatever the random source gives. It is set before
    // the showing, when the chance is drawn.
    failing.showFailChance = 1.0f;
    network.SetSettings(failing);
    ShowReadyVideo();
    EXPECT_TRUE(ad.rewardedVideoCallback) << "the callback waits for a later reward or close";
    EXPECT_FALSE(scene.IsPaused());
    // Ten seconds pass without a result and without a new load, as the two-line log below
    // confirms.
    for (int i = 0; i < 10; ++i) scene.Step(1.0f);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(NetworkEvents(), (std::vector<std::string>{"loaded", "show_failed"}));
}

// "not ready" goes out at once when the load starts, and "ready" when it is done, here within two
// seconds. The second LoadRewarded adds neither a call nor a log line.
TEST_F(ApplovinAdTest, LoadTellsTheRewardedObserversAndIsSkippedWhenAVideoIsReady) {
    RecordingRewardedObserver observer;
    facade->LoadRewarded();
    EXPECT_EQ(observer.calls, std::vector<std::string>{"not ready"});
    scene.Step(1.0f);
    scene.Step(1.0f);
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"not ready", "ready"}));
    facade->LoadRewarded();
    EXPECT_EQ(observer.calls.size(), 2u) << "a ready video needs no load";
    EXPECT_EQ(NetworkEvents(), (std::vector<std::string>{"load", "loaded"}));
}

TEST_F(ApplovinAdTest, ConsentReachesTheNetworkAndTheAnalytics) {
    facade->SetGDRP(false);
    const auto lines = test::ReadJsonLines(network.LogPath());
    ASSERT_EQ(lines.size(), 3u);
    // Index 2 is the first line after the two start-up lines. One refusal through the facade lands
    // in both places: as a consent line here and as a stop of the sending in the analytics.
    EXPECT_EQ(lines[2]["event"], "consent");
    EXPECT_EQ(lines[2]["value"], false);
    EXPECT_FALSE(metrica.IsSending());
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{LocalEventAnalytics::STATISTICS_SENDING}));
}

// Registers in the facade's consent list for the life of a test.
class CountingConsentObserver final : public IConsentObserver {
public:
    // Must exist before the scene's first step, because the question is put while the service
    // starts.
    CountingConsentObserver() { AdsAnalyticsManager::consentObservers.Add(this); }
    ~CountingConsentObserver() override { AdsAnalyticsManager::consentObservers.Remove(this); }
    void OnConsentDialog() override { ++asked; }
    int asked = 0;
};

// A fresh start of the ads on a given consent region and stored answer.
TEST(ApplovinAdStartTest, StoredConsentDecidesTheDialogTheFlagAndPersonalisedLoads) {
    struct Case {
        bool consentRegion;
        int stored;  // the "consent" preference; -1 = never answered
        bool asked;
        const char* flagSent;  // "none", "true" or "false"
        bool personalised;
    };
    // Inside the consent region only a stored 1 counts as a yes: 7 is sent as false, just like 0.
    // Outside it the stored answer is ignored, so even a 0 sends no flag and leaves the loads
    // personalised.
    const std::vector<Case> cases{
        {true, ApplovinAd::CONSENT_NOT_ASKED, true, "none", false},
        {true, 1, false, "true", true},
        {true, 0, false, "false", false},
        {true, 7, false, "false", false},
        {false, ApplovinAd::CONSENT_NOT_ASKED, false, "none", true},
        {false, 0, false, "none", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "region " << c.consentRegion << ", stored " << c.stored);
        test::TempFolder folder;
        ManualClock clock;
        SeededRandomSource random{1};
        LocalAdSettings settings;
        settings.consentRegion = c.consentRegion;
        LocalAdNetwork network{settings, random, clock, folder / LocalAdNetwork::LOG_FILE_NAME};
        InMemoryPreferenceStore preferences;
        // A player who was never asked has no entry at all, so the key is left out instead of
        // storing -1.
        if (c.stored != ApplovinAd::CONSENT_NOT_ASKED) preferences.SetInt(ApplovinAd::CONSENT_KEY, c.stored);
        LocalEventAnalytics metrica{folder / LocalEventAnalytics::FILE_NAME, clock};
        AppmetricaAnalytics analytics{metrica};
        CountingConsentObserver observer;
        Scene scene;
        ScenePause pause{scene};
        ApplovinAd ad{network, preferences, ServiceKey{}};
        ad.gamePause = &pause;
        AdsAnalyticsManager* facade = nullptr;
        scene.CreateObject("Ads", nullptr, [&](GameObject& object) {
            object.AddComponent<LocalAdNetworkDriver>().network = &network;
            facade = &object.AddComponent<AdsAnalyticsManager>();
            facade->ads = {&ad};
            facade->analytics = {&analytics};
            facade->preferences = &preferences;
        });
        EXPECT_EQ(observer.asked, 0) << "asked before the service was up";
        // This step brings the service up, and only then may the dialog be asked for.
        scene.Step(0.1f);
        EXPECT_EQ(observer.asked, c.asked ? 1 : 0);
        // Done only for its log line: the "load" entry carries the personalised value that is
        // compared below.
        facade->LoadRewarded();
        // "none" survives the loop when no consent line was written, which keeps a flag that was
        // not sent apart from one sent as false.
        std::string flag = "none";
        bool personalised = false;
        for (const auto& line : test::ReadJsonLines(network.LogPath())) {
            if (line["event"] == "consent") flag = line["value"].get<bool>() ? "true" : "false";
            if (line["event"] == "load") personalised = line["personalised"].get<bool>();
        }
        EXPECT_EQ(flag, c.flagSent);
        EXPECT_EQ(personalised, c.personalised);
        // Only a refusal turns the sending off. With "none" it stays on, also in the case where
        // the dialog was asked for and not yet answered.
        EXPECT_EQ(metrica.IsSending(), std::string(c.flagSent) != "false") << "a refusal stops the statistics too";
    }
}

TEST(ApplovinAdStartTest, TheSdkKeyIsHandedOverButNeverLogged) {
    test::TempFolder folder;
    ManualClock clock;
    SeededRandomSource random{1};
    LocalAdNetwork network{LocalAdSettings{}, random, clock, folder / LocalAdNetwork::LOG_FILE_NAME};
    InMemoryPreferenceStore preferences;
    // A long run of one letter is not found in the log by chance, so a match could only be the key
    // itself.
    const std::string key(86, 'k');
    ApplovinAd ad{network, preferences, ServiceKey{key}};
    ad.Init();
    // No scene or driver here, so the network is moved on by hand to finish its start.
    network.Advance(0.1f);
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_EQ(folder.Read(LocalAdNetwork::LOG_FILE_NAME).find(key), std::string::npos);
    // The "init" line says only that a key was given, so a start with a key can still be
    // recognised in the log.
    EXPECT_EQ(test::ReadJsonLines(network.LogPath()).at(0)["sdkKey"], "given");
}

}  // namespace
}  // namespace ruvi
