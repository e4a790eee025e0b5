/*
 * Plays rewarded videos from the request to the payout. The facade passes a request to
 * LocalVideoAd, which shows the video on LocalAdNetwork; the driver component lets the network's
 * time run with the scene's steps. The result comes back through ScenePause, which calls the
 * stored callback one frame later and lets the game go on. The tests step the scene by hand and
 * compare two logs, the network's and the analytics'.
 */
#include "services/local_video_ad.h"

#include <gtest/gtest.h>


#include "platform/core/scene.h"
#include "platform/json_lines_reader.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/manual_clock.h"
#include "platform/services/seeded_random_source.h"
#include "platform/stores/in_memory_preference_store.h"
#include "platform/temp_folder.h"
#include "services/ads_analytics_manager.h"
#include "services/json_lines_analytics.h"
#include "services/local_ad_network_driver.h"
#include "services/scene_pause.h"

namespace ruvi {
namespace {

using test::EventNames;

// Registers in the facade's static list for the life of a test.
class RecordingRewardedObserver final : public IRewardedObserver {
public:
    // The list is static and outlives the observer, so the destructor has to take the pointer out
    // again. Otherwise a later test would notify an object that is gone.
    RecordingRewardedObserver() { AdsAnalyticsManager::rewardedObservers.Add(this); }
    ~RecordingRewardedObserver() override { AdsAnalyticsManager::rewardedObservers.Remove(this); }
    void OnRewardedReady() override { calls.push_back("ready"); }
    void OnRewardedNotReady() override { calls.push_back("not ready"); }
    std::vector<std::string> calls;
};

// The whole rewarded road on the real engine: facade, adapter, local network and its driver.
class LocalVideoAdTest : public ::testing::Test {
protected:
    // The two unit ids differ and the platform is set to iOS, so the unit in the network log
    // proves which one was picked. The component's fields are filled inside the creation callback,
    // because the facade is used right afterwards, in some tests before the first frame.
    void SetUp() override {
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
    }

    // Shows a ready video; the callback notes its result and the frame it came in.
    void ShowReadyVideo() {
        // Makes a video ready without a load request, which is why the logs of these tests begin
        // with "loaded" and have no "load" before it.
        network.ForceReady();
        facade->ShowRewarded(
            [this](bool hasReward) {
                results.push_back(hasReward);
                resultFrame = scene.Time().frameCount;
            },
            "chest");
    }
    std::vector<std::string> AnalyticsEvents() const { return EventNames(folder / JsonLinesAnalytics::FILE_NAME); }
    std::vector<std::string> NetworkEvents() const { return EventNames(network.LogPath()); }

    // The order of declaration matters: the network is built from the random source, the clock and
    // the folder, the pause from the scene, and the ad from the network.
    test::TempFolder folder;
    ManualClock clock;
    SeededRandomSource random{5};
    LocalAdNetwork network{LocalAdSettings{}, random, clock, folder / LocalAdNetwork::LOG_FILE_NAME};
    JsonLinesAnalytics analytics{folder / JsonLinesAnalytics::FILE_NAME, clock};
    InMemoryPreferenceStore preferences;
    Scene scene;
    ScenePause pause{scene};
    LocalVideoAd ad{network};
    AdsAnalyticsManager* facade = nullptr;
    std::vector<bool> results;
    std::int64_t resultFrame = -1;
};

TEST_F(LocalVideoAdTest, WatchedVideoPaysOnceOneFrameAfterTheRewardAndResumes) {
    int resumed = 0;
    scene.AddResumeCallback([&] { ++resumed; });
    ShowReadyVideo();
    EXPECT_TRUE(scene.IsPaused());
    EXPECT_TRUE(network.IsPlaying());
    // The video lasts five seconds. Four steps of one second leave 1.0, although the game is
    // paused, and the fifth step ends the video with the reward.
    for (int i = 0; i < 4; ++i) scene.Step(1.0f);
    EXPECT_TRUE(network.IsPlaying()) << "the video ran on while the game was paused";
    EXPECT_FLOAT_EQ(network.SecondsLeft(), 1.0f);
    scene.Step(1.0f);
    // Taken after the step that brought the reward. The callback notes its own frame, which must
    // be exactly one higher.
    const std::int64_t rewardFrame = scene.Time().frameCount;
    EXPECT_FALSE(network.IsPlaying());
    EXPECT_TRUE(results.empty()) << "paid in the frame of the reward";
    scene.Step(1.0f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(resultFrame, rewardFrame + 1);
    EXPECT_FALSE(scene.IsPaused());
    EXPECT_EQ(resumed, 1);
    // The network reports a close after the reward. The callback is used up by then, so further
    // frames must not bring a second result.
    for (int i = 0; i < 3; ++i) scene.Step(1.0f);
    EXPECT_EQ(results, std::vector<bool>{true}) << "the close after the reward paid again";
    EXPECT_EQ(NetworkEvents(), (std::vector<std::string>{"loaded", "show", "reward", "close"}));
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"Init", "ShowRewarded"}));
    // Entry 1 is the "show" line, since "loaded" comes before it.
    EXPECT_EQ(test::ReadJsonLines(network.LogPath())[1]["unit"], "rewarded-ios");
}

TEST_F(LocalVideoAdTest, VideoClosedEarlyReportsNoRewardOnce) {
    ShowReadyVideo();
    scene.Step(1.0f);
    scene.Step(1.0f);
    // Two of the five seconds have passed. Closing reports no reward, and this result also waits
    // for the next frame. The six steps further down run past the video's natural end to show that
    // nothing more is paid.
    network.CloseVideo();
    EXPECT_TRUE(results.empty());
    scene.Step(1.0f);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(scene.IsPaused());
    for (int i = 0; i < 6; ++i) scene.Step(1.0f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(LocalVideoAdTest, NoVideoReadyStartsALoadAndReportsNothing) {
    // With nothing ready the request turns into a load. The callback is not called, not even when
    // the video arrives, and ShowRewarded stays out of the analytics because no video was shown.
    facade->ShowRewarded([this](bool r) { results.push_back(r); }, "fishnet");
    EXPECT_FALSE(scene.IsPaused());
    EXPECT_EQ(network.LoadState(), LocalAdNetwork::State::LOADING);
    for (int i = 0; i < 4; ++i) scene.Step(1.0f);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"Init"});
    EXPECT_TRUE(facade->CanShowRewarded()) << "the load the tap started came in";
}

TEST_F(LocalVideoAdTest, FailedShowingKeepsTheCallbackAndLeavesTheGameRunning) {
    LocalAdSettings failing;
    // A chance of 1 makes the showing fail for certain, whatever the random source draws. The
    // video is still ready beforehand, so it is the showing that fails and not the load.
    failing.showFailChance = 1.0f;
    network.SetSettings(failing);
    ShowReadyVideo();
    EXPECT_TRUE(ad.rewardedVideoCallback) << "the callback waits for a later reward or close";
    EXPECT_FALSE(scene.IsPaused());
    for (int i = 0; i < 10; ++i) scene.Step(1.0f);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(NetworkEvents(), (std::vector<std::string>{"loaded", "show_failed"}));
}

TEST_F(LocalVideoAdTest, LoadTellsTheRewardedObserversAndIsSkippedWhenAVideoIsReady) {
    // The observer registers after the setup, so it hears only what happens from here on. Starting
    // the load reports "not ready" at once, and the video is in after two steps of one second.
    RecordingRewardedObserver observer;
    facade->LoadRewarded();
    EXPECT_EQ(observer.calls, std::vector<std::string>{"not ready"});
    scene.Step(1.0f);
    scene.Step(1.0f);
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"not ready", "ready"}));
    // With a video ready this call must leave no trace: no further notice to the observer and no
    // second "load" in the network log.
    facade->LoadRewarded();
    EXPECT_EQ(observer.calls.size(), 2u) << "a ready video needs no load";
    EXPECT_EQ(NetworkEvents(), (std::vector<std::string>{"load", "loaded"}));
}

TEST_F(LocalVideoAdTest, ConsentReachesTheNetworkAndTheAnalytics) {
    // No frame runs in this test, so the consent has to reach both logs within the call itself.
    facade->SetGDRP(true);
    const auto lines = test::ReadJsonLines(network.LogPath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "consent");
    EXPECT_EQ(lines[0]["value"], true);
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"Init", "SetGDRP"}));
}

}  // namespace
}  // namespace ruvi
