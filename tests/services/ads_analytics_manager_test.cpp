/*
 * Checks the facade that hands ad and analytics calls on to its lists of adapters. The fake
 * adapters all write to one journal, so a single comparison shows who was called, with what and in
 * which order, even between ads and analytics. A facade made through the scene starts its adapters
 * at once, which is why tests clear the journal before the call they are about. Whether analytics
 * are told anything depends on a value in the preferences, and the facade itself is published
 * through a static instance that only one can hold at a time.
 */
#include "services/ads_analytics_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/scene.h"
#include "platform/stores/in_memory_preference_store.h"
#include "services/ads_fakes.h"

namespace ruvi {
namespace {

using test::FakeAd;
using test::FakeAnalytics;
using test::Journal;

class AdsAnalyticsManagerTest : public ::testing::Test {
protected:
    // Fills the fields inside the creation callback, because the component initialises its
    // adapters as part of being created and needs the lists and preferences by then. The scene
    // owns the result, so the reference is good only until the object is destroyed; for a
    // duplicate facade that is the next scene step.
    AdsAnalyticsManager& MakeFacade(const std::string& name, std::vector<BaseAd*> adList,
                                    std::vector<IAnalytics*> analyticsList) {
        AdsAnalyticsManager* made = nullptr;
        scene.CreateObject(name, nullptr, [&](GameObject& object) {
            made = &object.AddComponent<AdsAnalyticsManager>();
            made->ads = std::move(adList);
            made->analytics = std::move(analyticsList);
            made->preferences = &preferences;
        });
        return *made;
    }
    AdsAnalyticsManager& MakeFacade() { return MakeFacade("Ads", {&ad1, &ad2}, {&analytics1, &analytics2}); }

    // The order of these members matters. The journal comes first because the fakes hold on to it,
    // and the scene comes last so that it is destroyed first, while the adapters and preferences
    // its facade points to still exist.
    Journal journal;
    FakeAd ad1{"ad1", journal};
    FakeAd ad2{"ad2", journal};
    FakeAnalytics analytics1{"an1", journal};
    FakeAnalytics analytics2{"an2", journal};
    InMemoryPreferenceStore preferences;
    Scene scene;
};

TEST_F(AdsAnalyticsManagerTest, FirstFacadePublishesItselfAndInitialisesAdsThenAnalytics) {
    AdsAnalyticsManager& facade = MakeFacade();
    EXPECT_EQ(AdsAnalyticsManager::instance, &facade);
    // All ads come before all analytics, and each group keeps the order of its list.
    EXPECT_EQ(journal, (Journal{"ad1.Init", "ad2.Init", "an1.Init", "an2.Init"}));
}

TEST_F(AdsAnalyticsManagerTest, SecondFacadeDoesNotReplaceTheFirstAndRemovesItsObject) {
    AdsAnalyticsManager& first = MakeFacade("Ads", {&ad1}, {&analytics1});
    journal.clear();
    MakeFacade("Ads2", {&ad2}, {&analytics2});
    EXPECT_EQ(AdsAnalyticsManager::instance, &first);
    EXPECT_TRUE(journal.empty()) << "the duplicate initialised its adapters";
    // Removal takes effect in a scene step, so the lookup has to come after one.
    scene.Step(0.1f);
    EXPECT_EQ(scene.Find("Ads2"), nullptr);
    // Checked again after the removal, because a facade that is going away may clear the instance
    // only if it is the published one.
    EXPECT_EQ(AdsAnalyticsManager::instance, &first) << "the duplicate going away unpublished the first";
    ASSERT_NE(scene.Find("Ads"), nullptr);
}

TEST_F(AdsAnalyticsManagerTest, InstanceIsClearedWhenThePublishedFacadeIsDestroyed) {
    MakeFacade();
    scene.Destroy(*scene.Find("Ads"));
    scene.Step(0.1f);
    EXPECT_EQ(AdsAnalyticsManager::instance, nullptr);
}

TEST_F(AdsAnalyticsManagerTest, ShowRewardedUsesTheFirstReadyAdapterThenReportsThePlacementAndItsNetwork) {
    struct Case {
        bool ready1;
        bool ready2;
        const char* shown;
        std::string network;
    };
    // The row with both ready settles the choice: the earlier adapter in the list wins. The other
    // two show that an adapter which is not ready is passed over, wherever it stands.
    for (const Case& c : {Case{false, true, "ad2.ShowVideo", "ad2-network"}, Case{true, true, "ad1.ShowVideo", "ad1-network"},
                          Case{true, false, "ad1.ShowVideo", "ad1-network"}}) {
        AdsAnalyticsManager facade;  // the rules need no scene; Awake is the engine's business
        // Built outside the scene, this facade initialises no adapters and is given no
        // preferences, and the analytics are expected to be told all the same.
        facade.ads = {&ad1, &ad2};
        facade.analytics = {&analytics1, &analytics2};
        ad1.videoReady = c.ready1;
        ad2.videoReady = c.ready2;
        journal.clear();
        int calls = 0;
        facade.ShowRewarded([&](bool) { ++calls; }, "chest");
        EXPECT_EQ(journal, (Journal{c.shown, "an1.ShowRewarded(chest, " + c.network + ")",
                                    "an2.ShowRewarded(chest, " + c.network + ")"}))
            << "ready " << c.ready1 << c.ready2;
        EXPECT_EQ(calls, 0) << "the callback waits for the video's end";
    }
}

TEST_F(AdsAnalyticsManagerTest, ShowRewardedPassesTheCallbackToTheShowingAdapter) {
    AdsAnalyticsManager& facade = MakeFacade();
    ad2.videoReady = true;
    // Starts empty, so a callback that never ran can be told from one that reported no reward.
    std::optional<bool> result;
    facade.ShowRewarded([&](bool hasReward) { result = hasReward; }, "fishnet");
    EXPECT_FALSE(ad1.rewardedVideoCallback);
    ASSERT_TRUE(ad2.rewardedVideoCallback);
    // Plays the part of the video's end: calling the function stored in the adapter must reach the
    // lambda given to ShowRewarded, with the same value.
    ad2.rewardedVideoCallback(true);
    EXPECT_EQ(result, true);
}

TEST_F(AdsAnalyticsManagerTest, ShowRewardedWithNoVideoReadyOnlyLoads) {
    AdsAnalyticsManager& facade = MakeFacade();
    journal.clear();
    bool called = false;
    facade.ShowRewarded([&](bool) { called = true; }, "roulette");
    // A request that cannot be met becomes a load on both adapters, so a later one may find a
    // video. The caller's callback is neither run nor kept, as the checks below show.
    EXPECT_EQ(journal, (Journal{"ad1.LoadRewarded", "ad2.LoadRewarded"})) << "no analytics, no showing";
    EXPECT_FALSE(called);
    EXPECT_FALSE(ad1.rewardedVideoCallback);
    EXPECT_FALSE(ad2.rewardedVideoCallback);
}

TEST_F(AdsAnalyticsManagerTest, WithoutAdaptersNothingIsReadyAndNothingHappens) {
    // One analytics adapter is present, so the empty journal also proves that no video is reported
    // when none could be shown.
    AdsAnalyticsManager& facade = MakeFacade("Ads", {}, {&analytics1});
    journal.clear();
    EXPECT_FALSE(facade.CanShowRewarded());
    EXPECT_FALSE(facade.CanShowInterstitial());
    facade.ShowRewarded([](bool) { FAIL() << "called"; }, "quest");
    facade.ShowInterstitial();
    facade.ShowBanner();
    EXPECT_TRUE(journal.empty());
}

TEST_F(AdsAnalyticsManagerTest, ReadinessQuestionsAskEveryAdapter) {
    AdsAnalyticsManager& facade = MakeFacade();
    EXPECT_FALSE(facade.CanShowRewarded());
    // Only the second adapter becomes ready, so a facade that asked just the first would still
    // answer no. The interstitial stays unready here, which shows that the two questions are
    // independent.
    ad2.videoReady = true;
    EXPECT_TRUE(facade.CanShowRewarded());
    EXPECT_FALSE(facade.CanShowInterstitial());
    ad2.interstitialReady = true;
    EXPECT_TRUE(facade.CanShowInterstitial());
}

TEST_F(AdsAnalyticsManagerTest, ShowInterstitialKeepsAwayFromPlayersWhoseRateCountIsTwenty) {
    struct Case {
        std::optional<int> rateCount;
        bool shown;
    };
    AdsAnalyticsManager& facade = MakeFacade();
    ad2.interstitialReady = true;
    // The rule is equality with 20 and not an upper limit: 19 and 21 both show the ad. The case
    // without a value has to come first, because the cases share one preference store and a count
    // once set stays there.
    for (const Case& c : {Case{std::nullopt, true}, Case{0, true}, Case{19, true}, Case{20, false}, Case{21, true}}) {
        if (c.rateCount) preferences.SetInt("rate_count", *c.rateCount);
        journal.clear();
        facade.ShowInterstitial();
        EXPECT_EQ(journal, c.shown ? Journal{"ad2.Showinterstitial"} : Journal{})
            << "rate_count " << c.rateCount.value_or(-1);
    }
}

TEST_F(AdsAnalyticsManagerTest, ShowInterstitialWithNoneReadyShowsNothing) {
    AdsAnalyticsManager& facade = MakeFacade();
    journal.clear();
    facade.ShowInterstitial();
    EXPECT_TRUE(journal.empty());
}

TEST_F(AdsAnalyticsManagerTest, BannerShowsOnTheFirstLoadedAdapterAndHidesOnEveryLoadedOne) {
    FakeAd ad3{"ad3", journal};
    AdsAnalyticsManager& facade = MakeFacade("Ads", {&ad1, &ad2, &ad3}, {});
    // The fakes begin with a loaded banner, so only ad1 is taken out. Showing stops at ad2, the
    // first one loaded, while hiding also reaches ad3, although its banner was never shown.
    ad1.bannerReady = false;
    journal.clear();
    facade.ShowBanner();
    EXPECT_EQ(journal, (Journal{"ad2.ShowBanner"}));
    journal.clear();
    facade.HideBanner();
    EXPECT_EQ(journal, (Journal{"ad2.HideBanner", "ad3.HideBanner"}));
}

TEST_F(AdsAnalyticsManagerTest, CallsGoToEveryAdapterInListOrder) {
    struct Case {
        const char* name;
        std::function<void(AdsAnalyticsManager&)> call;
        Journal expected;
    };
    // Loading concerns the ads alone and events concern the analytics alone, while the consent
    // goes to both groups, ads first. The journal writes prices with six decimals, so 0.99f
    // appears as 0.990000.
    const std::vector<Case> cases{
        {"LoadRewarded", [](AdsAnalyticsManager& f) { f.LoadRewarded(); }, {"ad1.LoadRewarded", "ad2.LoadRewarded"}},
        {"LoadInterstitial", [](AdsAnalyticsManager& f) { f.LoadInterstitial(); },
         {"ad1.LoadInterstitial", "ad2.LoadInterstitial"}},
        {"LoadBanner", [](AdsAnalyticsManager& f) { f.LoadBanner(); }, {"ad1.LoadBanner", "ad2.LoadBanner"}},
        {"SetGDRP", [](AdsAnalyticsManager& f) { f.SetGDRP(true); },
         {"ad1.SetGDRP(true)", "ad2.SetGDRP(true)", "an1.SetGDRP(true)", "an2.SetGDRP(true)"}},
        {"Purchase", [](AdsAnalyticsManager& f) { f.Purchase("pearls_1", "EUR", 0.99f); },
         {"an1.Purchase(pearls_1,EUR,0.990000)", "an2.Purchase(pearls_1,EUR,0.990000)"}},
        {"TutorialShown", [](AdsAnalyticsManager& f) { f.TutorialShown(5); },
         {"an1.TutorialShown(5)", "an2.TutorialShown(5)"}},
        {"QuestComplete", [](AdsAnalyticsManager& f) { f.QuestComplete(7); },
         {"an1.QuestComplete(7)", "an2.QuestComplete(7)"}},
        {"Level", [](AdsAnalyticsManager& f) { f.Level(3, 12); }, {"an1.Level(3,12)", "an2.Level(3,12)"}},
        {"Rate", [](AdsAnalyticsManager& f) { f.Rate(4); }, {"an1.Rate(4)", "an2.Rate(4)"}},
    };
    AdsAnalyticsManager& facade = MakeFacade();
    for (const Case& c : cases) {
        journal.clear();
        c.call(facade);
        EXPECT_EQ(journal, c.expected) << c.name;
    }
}

TEST_F(AdsAnalyticsManagerTest, WithAnalyticsOffTheAnalyticsAreNeitherStartedNorTold) {
    // Has to be stored before the facade is made, because the analytics would otherwise be started
    // during its creation.
    preferences.SetInt(AdsAnalyticsManager::ANALYTICS_KEY, 0);
    AdsAnalyticsManager& facade = MakeFacade();
    EXPECT_EQ(journal, (Journal{"ad1.Init", "ad2.Init"}));
    journal.clear();
    facade.SetGDRP(false);
    facade.Purchase("pearls_1", "EUR", 0.99f);
    facade.TutorialShown(5);
    facade.QuestComplete(7);
    facade.Level(3, 12);
    facade.Rate(4);
    EXPECT_EQ(journal, (Journal{"ad1.SetGDRP(false)", "ad2.SetGDRP(false)"})) << "the ads still hear the consent";
}

TEST_F(AdsAnalyticsManagerTest, AnalyticsSwitchedOnLaterStartOnceWithTheConsentAlreadyGiven) {
    struct Case {
        const char* name;
        // Three states are needed: no answer must pass nothing on to the analytics, whereas a
        // refusal must reach them as false.
        std::optional<bool> consent;
        Journal expected;
    };
    const Case cases[] = {
        {"no answer yet", std::nullopt, {"an1.Init", "an2.Init"}},
        {"refused", false, {"an1.Init", "an2.Init", "an1.SetGDRP(false)", "an2.SetGDRP(false)"}},
        {"accepted", true, {"an1.Init", "an2.Init", "an1.SetGDRP(true)", "an2.SetGDRP(true)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pass before left the key at 1, so it is set back to keep the new facade from
        // starting its analytics at once.
        preferences.SetInt(AdsAnalyticsManager::ANALYTICS_KEY, 0);
        AdsAnalyticsManager& facade = MakeFacade();
        // With analytics off, this answer reaches only the ads. The facade remembers it and hands
        // it to the analytics right after their Init, once they are switched on.
        if (c.consent.has_value()) facade.SetGDRP(*c.consent);
        journal.clear();
        facade.SetAnalyticsEnabled(true);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(preferences.GetInt(AdsAnalyticsManager::ANALYTICS_KEY, 0), 1);
        journal.clear();
        // Switching off does not undo the start, so switching on again must bring neither a second
        // Init nor a repeated consent.
        facade.SetAnalyticsEnabled(false);
        facade.SetAnalyticsEnabled(true);
        EXPECT_TRUE(journal.empty()) << "started once";
        // The facade must be gone before the next pass, since one that is still published would
        // make the next a duplicate, which removes itself without starting any adapter.
        scene.Destroy(facade.GetGameObject());
        scene.Step(0.1f);
    }
}

}  // namespace
}  // namespace ruvi
