/*
 * Simulates an ad network with two separate timers, one for the load and one for the playing
 * video, both counted down by Advance. A load goes from IDLE through LOADING to READY or back to
 * IDLE, and ShowRewarded spends the ready video. Steps are logged through Record before the
 * listener hears of them.
 */
#include "platform/services/local_ad_network.h"

#include "platform/services/ad_mediation_listener.h"
#include "platform/services/random_source.h"
#include "platform/services/utc_time.h"

namespace ruvi {

// The random source and the clock are held by reference and must outlive this object.
LocalAdNetwork::LocalAdNetwork(LocalAdSettings settings, IRandomSource& random, const IClock& clock,
                               std::filesystem::path logFile)
    : settings_(settings), random_(random), clock_(clock), log_(std::move(logFile)) {}

void LocalAdNetwork::Initialize(const ServiceKey& sdkKey) {
    if (initializing_ || initialized_) return;
    initializing_ = true;
    Record("init", {{"sdkKey", sdkKey.Empty() ? "none" : "given"}});
}

void LocalAdNetwork::SetHasUserConsent(bool consent) {
    consent_ = consent ? 1 : 0;
    Record("consent", {{"value", consent}});
}

bool LocalAdNetwork::Personalised() const {
    // Where no consent is needed the answer does not matter, even a refusal; in a consent region
    // both "refused" and "none yet" count as no.
    return !settings_.consentRegion || consent_ == 1;
}

void LocalAdNetwork::LoadRewarded(const std::string& unit) {
    if (state_ != State::IDLE) return;
    state_ = State::LOADING;
    loadLeft_ = settings_.latencySeconds;
    loadingUnit_ = unit;
    Record("load", {{"unit", unit}, {"personalised", Personalised()}});
}

bool LocalAdNetwork::ShowRewarded(const std::string& unit) {
    // Stays null when the video can be shown. The failure chance is tested last, so a request
    // refused for another reason makes no random draw and leaves the load state alone.
    const char* reason = nullptr;
    if (playing_) {
        reason = "another video is playing";
    } else if (state_ != State::READY) {
        reason = "no video ready";
    } else if (Chance(settings_.showFailChance)) {
        state_ = State::IDLE;  // the failed video is spent; the next load fetches another
        reason = "display failed";
    }
    if (reason != nullptr) {
        Record("show_failed", {{"unit", unit}, {"reason", reason}});
        if (listener_) listener_->OnRewardedDisplayFailed();
        return false;
    }
    // The video is spent as it starts, so the next one can be loaded while this one plays.
    state_ = State::IDLE;
    playing_ = true;
    playLeft_ = settings_.videoSeconds;
    playingUnit_ = unit;
    Record("show", {{"unit", unit}, {"seconds", settings_.videoSeconds}});
    return true;
}

// The order matters within one step: a load requested from OnSdkInitialized already loses this
// step's seconds, so a latency of 2 with a step of 0.5 leaves 1.5.
void LocalAdNetwork::Advance(float seconds) {
    if (initializing_) {
        initializing_ = false;
        initialized_ = true;
        Record("initialized", {{"consentDialogApplies", settings_.consentRegion}});
        if (listener_) listener_->OnSdkInitialized(settings_.consentRegion);
    }
    if (state_ == State::LOADING) {
        loadLeft_ -= seconds;
        if (loadLeft_ <= 0) FinishLoad();
    }
    if (playing_) {
        playLeft_ -= seconds;
        if (playLeft_ <= 0) FinishVideo();
    }
}

void LocalAdNetwork::CloseVideo() {
    if (!playing_) return;
    playing_ = false;
    Record("close", {{"unit", playingUnit_}, {"watched", false}, {"secondsLeft", playLeft_}});
    if (listener_) listener_->OnRewardedHidden();
}

// Also ends a load in progress: once the state is READY, Advance no longer counts it down, so no
// second outcome follows.
void LocalAdNetwork::ForceReady() {
    if (state_ == State::READY) return;
    state_ = State::READY;
    Record("loaded", {{"unit", loadingUnit_}, {"forced", true}});
    if (listener_) listener_->OnRewardedLoaded();
}

bool LocalAdNetwork::Chance(float chance) {
    // The certain outcomes return before the draw, which leaves the sequence of the shared random
    // source untouched.
    if (chance <= 0) return false;
    if (chance >= 1) return true;
    return random_.Range(0.0f, 1.0f) < chance;
}

void LocalAdNetwork::Record(const char* event, nlohmann::ordered_json details) {
    nlohmann::ordered_json line{{"time", FormatUtcTime(clock_.UtcNow())}, {"event", event}};
    // Details follow time and event in the order given, since ordered_json keeps insertion order.
    for (auto& [key, value] : details.items()) line[key] = std::move(value);
    log_.Append(line);
}

void LocalAdNetwork::FinishLoad() {
    if (Chance(settings_.fillRate)) {
        state_ = State::READY;
        Record("loaded", {{"unit", loadingUnit_}});
        if (listener_) listener_->OnRewardedLoaded();
    } else {
        state_ = State::IDLE;
        Record("load_failed", {{"unit", loadingUnit_}, {"reason", "no fill"}});
        if (listener_) listener_->OnRewardedLoadFailed();
    }
}

void LocalAdNetwork::FinishVideo() {
    playing_ = false;
    Record("reward", {{"unit", playingUnit_}});
    // The reward is told before the close, the order the listener interface promises.
    if (listener_) listener_->OnRewardedReward();
    Record("close", {{"unit", playingUnit_}, {"watched", true}, {"secondsLeft", 0}});
    if (listener_) listener_->OnRewardedHidden();
}

}  // namespace ruvi
