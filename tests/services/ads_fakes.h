/*
 * Test doubles for a pause switch, an ad network and an analytics service. They do no real work: a
 * command becomes a line in a journal that the test owns and shares between them, so one vector
 * shows the order of calls across objects. The ad and analytics fakes put their name in front, as
 * in "a.Init", while the pause switch writes bare words. The journal is held by reference and must
 * outlive the fakes. Queries and NextFrame leave no entry, and callbacks wait until the test runs
 * them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/analytics.h"
#include "services/base_ad.h"
#include "services/game_pause.h"

namespace ruvi::test {

// Every fake below writes what it was asked into one shared journal, so tests can check order
// across adapters.
using Journal = std::vector<std::string>;

// A pause switch whose next frame the test runs by hand.
class FakeGamePause final : public IGamePause {
public:
    explicit FakeGamePause(Journal& journal) : journal_(journal) {}

    void Pause() override { journal_.push_back("Pause"); }
    void Resume() override { journal_.push_back("Resume"); }
    void NextFrame(std::function<void()> call) override { pending_.push_back(std::move(call)); }

    std::size_t Pending() const { return pending_.size(); }
    // The queue is moved out before the loop, so a call that asks for NextFrame again lands in the
    // emptied pending_ and cannot upset the iteration. With two calls queued and one of them
    // asking again, this runs two and Pending() is then 1.
    void RunNextFrame() {
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& call : due) call();
    }

private:
    Journal& journal_;
    std::vector<std::function<void()>> pending_;
};

// An ad network whose readiness the test sets; ShowVideo keeps the callback like a real adapter.
class FakeAd final : public BaseAd {
public:
    FakeAd(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    // Read at the moment of the query, so a test may flip them between calls; showing an ad does
    // not reset them. A banner is ready from the start, the other two are not.
    bool videoReady = false;
    bool interstitialReady = false;
    bool bannerReady = true;

    void Init() override { Note("Init"); }
    void LoadInterstitial() override { Note("LoadInterstitial"); }
    void LoadRewarded() override { Note("LoadRewarded"); }
    void LoadBanner() override { Note("LoadBanner"); }
    bool IsLoadedInterstitial() override { return interstitialReady; }
    bool IsLoadedVideo() override { return videoReady; }
    bool IsLoadedBanner() override { return bannerReady; }
    void Showinterstitial() override { Note("Showinterstitial"); }
    // Nothing here runs the callback: the test must invoke it to end the video. A second ShowVideo
    // replaces the one still waiting.
    void ShowVideo(RewardedVideoCallback callback) override {
        Note("ShowVideo");
        rewardedVideoCallback = std::move(callback);
    }
    void ShowBanner() override { Note("ShowBanner"); }
    void HideBanner() override { Note("HideBanner"); }
    void SetGDRP(bool value) override { Note(value ? "SetGDRP(true)" : "SetGDRP(false)"); }
    std::string NetworkName() const override { return name_ + "-network"; }

private:
    void Note(const std::string& what) { journal_.push_back(name_ + "." + what); }

    std::string name_;
    Journal& journal_;
};

// An analytics service that writes each call with its arguments.
class FakeAnalytics final : public IAnalytics {
public:
    FakeAnalytics(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    void Init() override { Note("Init"); }
    void SetGDRP(bool value) override { Note(value ? "SetGDRP(true)" : "SetGDRP(false)"); }
    void ShowInterstitial() override { Note("ShowInterstitial"); }
    void ShowRewarded(const std::string& placement, const std::string& network) override {
        // Without a network the comma goes too: "ShowRewarded(quest)" against "ShowRewarded(quest,
        // net)".
        Note("ShowRewarded(" + placement + (network.empty() ? "" : ", " + network) + ")");
    }
    void Purchase(const std::string& productId, const std::string& currency, float price) override {
        // std::to_string writes six decimals, so a price of 0.5 is expected as "0.500000".
        Note("Purchase(" + productId + "," + currency + "," + std::to_string(price) + ")");
    }
    void TutorialShown(int id) override { Note("TutorialShown(" + std::to_string(id) + ")"); }
    void QuestComplete(int id) override { Note("QuestComplete(" + std::to_string(id) + ")"); }
    void Level(int wave, int num) override { Note("Level(" + std::to_string(wave) + "," + std::to_string(num) + ")"); }
    void Rate(int stars) override { Note("Rate(" + std::to_string(stars) + ")"); }

private:
    void Note(const std::string& what) { journal_.push_back(name_ + "." + what); }

    std::string name_;
    Journal& journal_;
};

}  // namespace ruvi::test
