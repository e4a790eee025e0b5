/*
 * Checks how BaseAd picks its unit ids by platform and how it hands out the result of a rewarded
 * video. ApplyReward takes the stored callback and queues it on the game pause for the next frame,
 * followed by the resume. The fake pause and the callback write to one journal, which makes their
 * order visible.
 */
#include "services/base_ad.h"

#include <gtest/gtest.h>

#include "services/ads_fakes.h"

namespace ruvi {
namespace {

using test::FakeGamePause;
using test::Journal;

// All six ids differ, so mixing up either the platform or the kind of ad shows in the comparison.
void SetUnits(BaseAd& ad, bool android) {
    ad.interstitialAndroidAdUnitId = "int-android";
    ad.interstitialIosAdUnitId = "int-ios";
    ad.rewardedAndroidAdUnitId = "rew-android";
    ad.rewardedIosAdUnitId = "rew-ios";
    ad.bannerAndroidAdUnitId = "ban-android";
    ad.bannerIosAdUnitId = "ban-ios";
    ad.runsOnAndroid = android;
}

TEST(BaseAdTest, UnitsFollowThePlatform) {
    struct Case {
        bool android;
        const char* interstitial;
        const char* rewarded;
        const char* banner;
    };
    for (const Case& c : {Case{true, "int-android", "rew-android", "ban-android"},
                          Case{false, "int-ios", "rew-ios", "ban-ios"}}) {
        BaseAd ad;
        SetUnits(ad, c.android);
        EXPECT_EQ(ad.GetInterstitialUnit(), c.interstitial);
        EXPECT_EQ(ad.GetRewardedUnit(), c.rewarded);
        EXPECT_EQ(ad.GetBannerUnit(), c.banner);
    }
}

TEST(BaseAdTest, BaseHasNothingReadyExceptTheBanner) {
    BaseAd ad;
    EXPECT_FALSE(ad.IsLoadedInterstitial());
    EXPECT_FALSE(ad.IsLoadedVideo());
    EXPECT_TRUE(ad.IsLoadedBanner());
    EXPECT_TRUE(ad.GetRewardedUnit().empty());
}

class ApplyRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ad.gamePause = &pause;
        ad.rewardedVideoCallback = [this](bool hasReward) {
            journal.push_back(hasReward ? "callback(true)" : "callback(false)");
        };
    }

    // The pause is built on the journal, so the journal has to be declared first.
    Journal journal;
    FakeGamePause pause{journal};
    BaseAd ad;
};

TEST_F(ApplyRewardTest, FirstResultIsDeliveredOnceOnTheNextFrameThenTheGameResumes) {
    struct Case {
        std::vector<bool> events;
        const char* delivered;
    };
    // The events stand for what a network may report for one video. With {true, false} the first
    // call takes the callback and the second finds none, so the player keeps the reward; {false,
    // true} stays without one for the same reason.
    for (const Case& c : {Case{{true, false}, "callback(true)"}, Case{{false}, "callback(false)"},
                          Case{{false, true}, "callback(false)"}}) {
        // A delivery uses up the callback, so each round has to store it again.
        SetUp();
        journal.clear();
        for (bool event : c.events) ad.ApplyReward(event);
        EXPECT_TRUE(journal.empty()) << "delivered before the next frame";
        EXPECT_FALSE(ad.rewardedVideoCallback) << "the stored callback is cleared at once";
        EXPECT_EQ(pause.Pending(), 1u);
        pause.RunNextFrame();
        EXPECT_EQ(journal, (Journal{c.delivered, "Resume"}));
    }
}

TEST_F(ApplyRewardTest, WithoutStoredCallbackNothingHappens) {
    // The resume is queued together with the callback, so without one nothing is pending at all.
    ad.rewardedVideoCallback = nullptr;
    ad.ApplyReward(true);
    EXPECT_EQ(pause.Pending(), 0u);
    pause.RunNextFrame();
    EXPECT_TRUE(journal.empty()) << "no resume either";
}

}  // namespace
}  // namespace ruvi
