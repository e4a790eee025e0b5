#pragma once

#include <string>

#include "platform/services/ad_mediation.h"
#include "platform/services/clock.h"
#include "platform/services/json_lines_log.h"
#include "platform/services/local_ad_settings.h"

namespace ruvi {

class IAdMediationListener;
class IRandomSource;

// An ad mediation service that runs on this machine: it comes up on the first Advance after
// Initialize and says whether a consent dialog applies (consentRegion); a load makes a rewarded "video" ready
// after the latency (or fails, by the fill rate); a showing plays for videoSeconds of frame time,
// then grants the reward and closes; closing it early only closes. Every step is appended to a
// JSON-lines log (time, event, unit, details) so a run can be inspected afterwards. Its random
// draws come from the game's source, so a seeded headless run is reproduced exactly; draws are
// only made when the outcome is uncertain (a fill rate or failure chance strictly between 0
// and 1). Each load is logged as personalised or not: personalised only where no consent is
// needed, or once the player has given it. The SDK key is never logged, only whether one was
// given.
//
// The game steps it once per frame with the frame's real seconds (Advance): it stands outside
// the game, so the game's pause, which a showing causes, does not stop it.
class LocalAdNetwork final : public IAdMediation {
public:
    static constexpr const char* LOG_FILE_NAME = "ads.jsonl";

    enum class State { IDLE, LOADING, READY };

    LocalAdNetwork(LocalAdSettings settings, IRandomSource& random, const IClock& clock, std::filesystem::path logFile);

    static constexpr const char* NAME = "local-ad-network";

    std::string Name() const override { return NAME; }
    void SetListener(IAdMediationListener* listener) override { listener_ = listener; }
    void Initialize(const ServiceKey& sdkKey) override;
    void SetHasUserConsent(bool consent) override;
    void LoadRewarded(const std::string& unit) override;
    bool IsRewardedReady() const override { return state_ == State::READY; }
    bool ShowRewarded(const std::string& unit) override;

    // Moves loads and the playing video on by `seconds`.
    void Advance(float seconds);
    // The player closes the playing video before its end: a close, no reward.
    void CloseVideo();

    // Scripting for tests and the bot: a video is ready at once, whatever the fill rate.
    void ForceReady();
    void SetSettings(const LocalAdSettings& settings) { settings_ = settings; }
    const LocalAdSettings& Settings() const { return settings_; }

    State LoadState() const { return state_; }
    bool IsInitialized() const { return initialized_; }
    // Ads fetched now are personalised.
    bool Personalised() const;
    bool IsPlaying() const { return playing_; }
    // Seconds until the playing video ends (0 when none plays).
    float SecondsLeft() const { return playing_ ? playLeft_ : 0.0f; }
    const std::filesystem::path& LogPath() const { return log_.Path(); }

private:
    // True with probability `chance`; no draw for 0 or 1.
    bool Chance(float chance);
    void Record(const char* event, nlohmann::ordered_json details = nlohmann::ordered_json::object());
    void FinishLoad();
    void FinishVideo();

    LocalAdSettings settings_;
    IRandomSource& random_;
    const IClock& clock_;
    JsonLinesLog log_;
    IAdMediationListener* listener_ = nullptr;
    bool initializing_ = false;
    bool initialized_ = false;
    // The player's answer: -1 none yet, 0 refused, 1 given.
    int consent_ = -1;
    State state_ = State::IDLE;
    float loadLeft_ = 0;
    std::string loadingUnit_;
    bool playing_ = false;
    float playLeft_ = 0;
    std::string playingUnit_;
};

}  // namespace ruvi
