#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "services/analytics.h"
#include "services/base_ad.h"
#include "services/consent_observer.h"
#include "services/rewarded_observer.h"
#include "services/rewarded_video_callback.h"
#include "state/observer_list.h"

namespace ruvi {

class IPreferenceStore;

// The one way the game reaches ads and analytics: rewarded videos come from the first ad network
// with one ready, and every milestone goes to every analytics service in order. The first facade
// created publishes itself in `instance` and initialises the adapters; a later one removes its
// own object. The preference "analytics" at 0 turns analytics off entirely: no adapter is
// started or told anything until it is turned on again. The adapters and the preference store
// are not owned and must outlive it.
class AdsAnalyticsManager : public Component {
public:
    using RewardedVideoCallback = ruvi::RewardedVideoCallback;

    // Preference read by ShowInterstitial: no interstitials once it reads 20.
    static constexpr const char* RATE_COUNT_KEY = "rate_count";
    static constexpr int NO_INTERSTITIAL_RATE_COUNT = 20;
    // Preference of the player: 1 (the default) sends analytics, 0 sends nothing.
    static constexpr const char* ANALYTICS_KEY = "analytics";

    static inline AdsAnalyticsManager* instance = nullptr;
    // Told by the ad adapters of ready and reloading rewarded videos.
    static inline ObserverList<IRewardedObserver> rewardedObservers;
    // Told when a consent dialog applies and the player has not answered.
    static inline ObserverList<IConsentObserver> consentObservers;

    // Ad networks in priority order and analytics services in call order; set before Awake.
    std::vector<BaseAd*> ads;
    std::vector<IAnalytics*> analytics;
    IPreferenceStore* preferences = nullptr;

    // Shows the first ready video and reports the placement; with none ready only starts a load,
    // and `callback` is never called.
    void ShowRewarded(RewardedVideoCallback callback, const std::string& placement);
    bool CanShowRewarded() const;
    void LoadRewarded();
    void LoadInterstitial();
    void ShowInterstitial();
    bool CanShowInterstitial() const;
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void SetGDRP(bool value);
    // Analytics on unless the preference says 0 (on when there is no preference store).
    bool AnalyticsEnabled() const;
    // Saves the choice; turning analytics on starts the adapters not started yet and gives them
    // the consent already applied to the ads.
    void SetAnalyticsEnabled(bool enabled);

    void Purchase(const std::string& productId, const std::string& currency, float price);
    void TutorialShown(int id);
    void QuestComplete(int id);
    void Level(int wave, int level);
    void Rate(int stars);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartAnalytics();

    bool analyticsStarted_ = false;
    // The last consent answer applied, for analytics started later.
    std::optional<bool> consent_;
};

}  // namespace ruvi
