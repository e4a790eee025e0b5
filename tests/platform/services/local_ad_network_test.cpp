/*
 * Drives LocalAdNetwork through loading, showing and closing rewarded videos, with time passed in
 * by hand. A load or a playing video moves on only when Advance is called, while the manual clock
 * merely stamps the log lines. Results are read in three places: the network's own state, the
 * events the listener recorded, and the JSON lines in the log file. The fixture's random source
 * fails a test on any draw that was not queued, so the tests also pin down when chance is
 * consulted at all.
 */
#include "platform/services/local_ad_network.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "platform/json_lines_reader.h"
#include "platform/services/ad_mediation_listener.h"
#include "platform/services/manual_clock.h"
#include "platform/services/seeded_random_source.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

using test::EventNames;
using Events = std::vector<std::string>;

// Float draws come from a queue; an empty queue fails the test (a draw nobody expected).
class QueuedRandom final : public IRandomSource {
public:
    std::deque<float> floats;
    int draws = 0;
    float Range(float min, float max) override {
        ++draws;
        if (floats.empty()) {
            ADD_FAILURE() << "unexpected random draw";
            // ADD_FAILURE does not stop the test, so a value within the range is still returned.
            return min;
        }
        const float value = floats.front();
        floats.pop_front();
        EXPECT_TRUE(value >= min && value <= max);
        return value;
    }
    // The network is expected to draw floats only, so any int draw is a failure.
    int Range(int min, int) override {
        ++draws;
        ADD_FAILURE() << "unexpected int draw";
        return min;
    }
};

class RecordingListener final : public IAdMediationListener {
public:
    Events events;
    void OnRewardedLoaded() override { events.push_back("loaded"); }
    void OnRewardedLoadFailed() override { events.push_back("load failed"); }
    void OnRewardedDisplayFailed() override { events.push_back("display failed"); }
    void OnRewardedReward() override { events.push_back("reward"); }
    void OnRewardedHidden() override { events.push_back("hidden"); }
};

class LocalAdNetworkTest : public ::testing::Test {
protected:
    // Replaces the network but keeps the clock, the random source, the listener and the log file.
    // A test that calls this in a loop therefore has to clear the events, and the log if it reads
    // it, between rounds.
    LocalAdNetwork& Make(LocalAdSettings settings) {
        network.emplace(settings, random, clock, folder / LocalAdNetwork::LOG_FILE_NAME);
        network->SetListener(&listener);
        return *network;
    }
    Events Logged() const { return EventNames(folder / LocalAdNetwork::LOG_FILE_NAME); }

    test::TempFolder folder;
    ManualClock clock;
    QueuedRandom random;
    RecordingListener listener;
    // Declared last so that it is destroyed first, while the folder, clock, random source and
    // listener it was set up with still exist.
    std::optional<LocalAdNetwork> network;
};

TEST_F(LocalAdNetworkTest, VideoIsReadyExactlyWhenTheLatencyHasPassed) {
    for (float latency : {0.0f, 0.5f, 2.0f, 3.5f}) {
        LocalAdSettings settings;
        settings.latencySeconds = latency;
        LocalAdNetwork& ads = Make(settings);
        listener.events.clear();
        ads.LoadRewarded("unit");
        EXPECT_FALSE(ads.IsRewardedReady()) << "a load never finishes within its own call";
        float passed = 0;
        // Stops one step short of the latency. For 2.0 it runs until 1.75 has passed, and the
        // Advance after the loop adds the last 0.25; for 0 it does not run and that call passes 0.
        // Quarters are exact in a float, so no rounding blurs the moment.
        while (passed + 0.25f < latency) {
            ads.Advance(0.25f);
            passed += 0.25f;
            EXPECT_FALSE(ads.IsRewardedReady()) << "latency " << latency << " ready after " << passed;
        }
        ads.Advance(latency - passed);
        EXPECT_TRUE(ads.IsRewardedReady()) << "latency " << latency;
        EXPECT_EQ(listener.events, Events{"loaded"});
    }
    EXPECT_EQ(random.draws, 0) << "a certain fill needs no draw";
}

TEST_F(LocalAdNetworkTest, NoFillNeverBecomesReady) {
    LocalAdSettings settings;
    settings.fillRate = 0;
    LocalAdNetwork& ads = Make(settings);
    // The random queue is empty, so this also shows that a fill rate of 0 needs no draw. Ten
    // seconds are well past the default latency of 2.
    for (int attempt = 0; attempt < 5; ++attempt) {
        ads.LoadRewarded("unit");
        for (int i = 0; i < 10; ++i) ads.Advance(1.0f);
        EXPECT_FALSE(ads.IsRewardedReady());
        EXPECT_EQ(ads.LoadState(), LocalAdNetwork::State::IDLE) << "a failed load allows the next one";
    }
    EXPECT_EQ(listener.events, Events(5, "load failed"));
    EXPECT_EQ(Logged(), (Events{"load", "load_failed", "load", "load_failed", "load", "load_failed", "load",
                                "load_failed", "load", "load_failed"}));
}

TEST_F(LocalAdNetworkTest, PartialFillDrawsOncePerLoad) {
    LocalAdSettings settings;
    settings.fillRate = 0.5f;
    settings.latencySeconds = 1;
    LocalAdNetwork& ads = Make(settings);
    // Against a fill rate of 0.5, the draw of 0.7 leaves the first load unfilled and 0.2 fills the
    // second.
    random.floats = {0.7f, 0.2f};
    ads.LoadRewarded("unit");
    ads.Advance(1);
    EXPECT_FALSE(ads.IsRewardedReady());
    ads.LoadRewarded("unit");
    ads.Advance(1);
    EXPECT_TRUE(ads.IsRewardedReady());
    EXPECT_EQ(random.draws, 2);
}

TEST_F(LocalAdNetworkTest, RepeatedLoadsWhileLoadingOrReadyAreIgnored) {
    LocalAdNetwork& ads = Make({});
    ads.LoadRewarded("unit");
    ads.Advance(1.5f);
    ads.LoadRewarded("unit");  // must not restart the latency
    // 1.5 and 0.5 make up the default latency of 2. Had the second load started afresh, only 0.5
    // would have passed and the video would not be ready.
    ads.Advance(0.5f);
    EXPECT_TRUE(ads.IsRewardedReady());
    ads.LoadRewarded("unit");
    // The ignored loads leave no line in the log either.
    EXPECT_EQ(Logged(), (Events{"load", "loaded"}));
}

TEST_F(LocalAdNetworkTest, WatchedVideoGrantsTheRewardThenCloses) {
    LocalAdNetwork& ads = Make({});
    ads.ForceReady();
    listener.events.clear();
    EXPECT_TRUE(ads.ShowRewarded("unit"));
    EXPECT_FALSE(ads.IsRewardedReady()) << "a shown video is spent";
    // The default video lasts 5 seconds, so 4.5 leaves it playing with 0.5 to go and no event sent
    // yet.
    ads.Advance(4.5f);
    EXPECT_TRUE(ads.IsPlaying());
    EXPECT_FLOAT_EQ(ads.SecondsLeft(), 0.5f);
    EXPECT_TRUE(listener.events.empty());
    ads.Advance(0.5f);
    EXPECT_FALSE(ads.IsPlaying());
    // The order matters to a listener: the reward comes before the video is reported hidden.
    EXPECT_EQ(listener.events, (Events{"reward", "hidden"}));
    ads.Advance(10);
    EXPECT_EQ(listener.events.size(), 2u);
}

TEST_F(LocalAdNetworkTest, ClosingEarlyOnlyCloses) {
    LocalAdNetwork& ads = Make({});
    ads.ForceReady();
    listener.events.clear();
    ASSERT_TRUE(ads.ShowRewarded("unit"));
    ads.Advance(2);
    ads.CloseVideo();
    // The second close finds nothing playing and must send no second event and write no second
    // line.
    ads.CloseVideo();
    ads.Advance(10);
    EXPECT_EQ(listener.events, Events{"hidden"});
    const auto lines = test::ReadJsonLines(folder / LocalAdNetwork::LOG_FILE_NAME);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["event"], "close");
    EXPECT_EQ(lines[2]["watched"], false);
    // 5 seconds of video less the 2 that were advanced.
    EXPECT_EQ(lines[2]["secondsLeft"], 3.0);
}

TEST_F(LocalAdNetworkTest, ShowingFailsWithoutAReadyVideoWhilePlayingAndByChance) {
    LocalAdSettings failing;
    // A chance of 1 is certain and must fail without a draw, as none is queued.
    failing.showFailChance = 1;
    struct Case {
        const char* name;
        LocalAdSettings settings;
        bool ready;
        bool alreadyPlaying;
        const char* reason;
    };
    for (const Case& c : {Case{"not ready", {}, false, false, "no video ready"},
                          Case{"playing", {}, true, true, "another video is playing"},
                          Case{"chance", failing, true, false, "display failed"}}) {
        LocalAdNetwork& ads = Make(c.settings);
        if (c.alreadyPlaying) {
            ads.ForceReady();
            ASSERT_TRUE(ads.ShowRewarded("unit"));
        }
        // In the playing case this readies a second video, the first being spent by its showing.
        // The refusal can then only come from the one still playing and not from the lack of a
        // ready one.
        if (c.ready) ads.ForceReady();
        listener.events.clear();
        EXPECT_FALSE(ads.ShowRewarded("unit")) << c.name;
        EXPECT_EQ(listener.events, Events{"display failed"}) << c.name;
        EXPECT_EQ(test::ReadJsonLines(ads.LogPath()).back()["reason"], c.reason) << c.name;
        // Gives the next case a log of its own, so that its last line cannot come from this one.
        std::filesystem::remove(ads.LogPath());
    }
}

TEST_F(LocalAdNetworkTest, LogLinesCarryTimeEventAndUnit) {
    LocalAdNetwork& ads = Make({});
    ads.LoadRewarded("rewarded-android");
    // Two separate times: the clock gives the stamp on the line, and the Advance below counts down
    // the latency. Both move by 2 so that they agree.
    clock.Advance(std::chrono::seconds(2));
    ads.Advance(2);
    const auto lines = test::ReadJsonLines(ads.LogPath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"time", "2020-01-01T00:00:00.000000Z"},
                                        {"event", "load"},
                                        {"unit", "rewarded-android"},
                                        {"personalised", false}}));
    EXPECT_EQ(lines[1]["time"], "2020-01-01T00:00:02.000000Z");
    // Advance is given no unit, so the network has to remember the one from the load.
    EXPECT_EQ(lines[1]["unit"], "rewarded-android");
}

TEST_F(LocalAdNetworkTest, ComesUpOnTheFirstAdvanceAndPersonalisesOnlyWithConsentWhereItIsNeeded) {
    struct Case {
        bool consentRegion;
        int consent;  // -1: no answer
        bool personalised;
    };
    // Inside the consent region only a yes personalises, and no answer counts as a no. Outside it
    // even a refusal changes nothing.
    for (const Case& c : {Case{true, -1, false}, Case{true, 0, false}, Case{true, 1, true}, Case{false, -1, true},
                          Case{false, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "region " << c.consentRegion << ", consent " << c.consent);
        LocalAdSettings settings;
        settings.consentRegion = c.consentRegion;
        LocalAdNetwork& ads = Make(settings);
        ads.Initialize(ServiceKey{});
        EXPECT_FALSE(ads.IsInitialized());
        // No time needs to pass, but the call itself is needed: Initialize never finishes on its
        // own.
        ads.Advance(0);
        EXPECT_TRUE(ads.IsInitialized());
        if (c.consent >= 0) ads.SetHasUserConsent(c.consent == 1);
        EXPECT_EQ(ads.Personalised(), c.personalised);
    }
}

TEST(LocalAdNetworkSeedTest, SameSeedGivesTheSameFills) {
    // Each run builds its own folder, clock and random source, so two runs have nothing but the
    // seed in common.
    auto run = [](std::uint32_t seed) {
        test::TempFolder folder;
        ManualClock clock;
        SeededRandomSource random(seed);
        LocalAdSettings settings;
        settings.fillRate = 0.5f;
        settings.latencySeconds = 1;
        LocalAdNetwork ads(settings, random, clock, folder / "ads.jsonl");
        std::string fills;
        for (int i = 0; i < 32; ++i) {
            ads.LoadRewarded("unit");
            ads.Advance(1);
            fills += ads.IsRewardedReady() ? '1' : '0';
            // A ready video would make the next load be ignored. Showing and closing it at once
            // frees the network, so that each of the 32 rounds is a real load.
            if (ads.IsRewardedReady()) {
                ads.ShowRewarded("unit");
                ads.CloseVideo();
            }
        }
        return fills;
    };
    const std::string first = run(11);
    EXPECT_EQ(run(11), first);
    // Both results must occur, or equal strings would prove nothing about the draws.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

}  // namespace
}  // namespace ruvi
