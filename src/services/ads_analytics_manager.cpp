/*
 * Fans calls from the game out to a list of ad networks and a list of analytics services. Showing
 * an ad takes the first network in list order that has one loaded, while loading and consent go to
 * all networks. Events reach the analytics services only while the saved analytics choice is on,
 * which is read again on every call. Awake publishes the one shared instance and starts the
 * networks; the analytics services start there too, or on first being switched on.
 */
#include "services/ads_analytics_manager.h"

#include <cassert>

#include "platform/core/scene.h"
#include "platform/stores/preference_store.h"

namespace ruvi {

void AdsAnalyticsManager::Awake() {
    // A second facade destroys its own object and returns before the networks are initialized
    // again.
    if (instance != nullptr && instance != this) {
        GetScene().Destroy(GetGameObject());
        return;
    }
    instance = this;
    for (BaseAd* ad : ads) ad->Init();
    if (AnalyticsEnabled()) StartAnalytics();
}

void AdsAnalyticsManager::StartAnalytics() {
    // Set once and not cleared when analytics are switched off, so switching them on again does
    // not initialize the services twice.
    analyticsStarted_ = true;
    for (IAnalytics* service : analytics) service->Init();
    // Switched on after the consent was applied: a refusal must hold for them too.
    if (consent_.has_value()) {
        for (IAnalytics* service : analytics) service->SetGDRP(*consent_);
    }
}

bool AdsAnalyticsManager::AnalyticsEnabled() const {
    // Analytics are on by default: a missing store or a choice never saved both count as enabled.
    return preferences == nullptr || preferences->GetInt(ANALYTICS_KEY, 1) != 0;
}

void AdsAnalyticsManager::SetAnalyticsEnabled(bool enabled) {
    assert(preferences && "the facade needs the preference store to keep the analytics choice");
    preferences->SetInt(ANALYTICS_KEY, enabled ? 1 : 0);
    if (enabled && !analyticsStarted_) StartAnalytics();
}

void AdsAnalyticsManager::OnDestroy() {
    // Only the published facade unpublishes: a duplicate going away leaves the first in place.
    if (instance == this) instance = nullptr;
}

void AdsAnalyticsManager::ShowRewarded(RewardedVideoCallback callback, const std::string& placement) {
    // With no video loaded this call only requests one and leaves the callback uncalled, so ask
    // CanShowRewarded first when the caller waits for a result.
    if (!CanShowRewarded()) {
        LoadRewarded();
        return;
    }
    std::string network;
    for (BaseAd* ad : ads) {
        if (ad->IsLoadedVideo()) {
            // The name is kept for the analytics report below. The loop must stop after the first
            // match, because the callback has been moved away and can be used only once.
            network = ad->NetworkName();
            ad->ShowVideo(std::move(callback));
            break;
        }
    }
    if (!AnalyticsEnabled()) return;
    for (IAnalytics* service : analytics) service->ShowRewarded(placement, network);
}

bool AdsAnalyticsManager::CanShowRewarded() const {
    for (BaseAd* ad : ads) {
        if (ad->IsLoadedVideo()) return true;
    }
    return false;
}

void AdsAnalyticsManager::LoadRewarded() {
    for (BaseAd* ad : ads) ad->LoadRewarded();
}

void AdsAnalyticsManager::LoadInterstitial() {
    for (BaseAd* ad : ads) ad->LoadInterstitial();
}

void AdsAnalyticsManager::ShowInterstitial() {
    assert(preferences && "the facade needs the preference store before ShowInterstitial");
    // One particular saved rate count turns interstitials off altogether, whatever the networks
    // have loaded.
    if (ads.empty() || preferences->GetInt(RATE_COUNT_KEY, 0) == NO_INTERSTITIAL_RATE_COUNT) return;
    for (BaseAd* ad : ads) {
        if (ad->IsLoadedInterstitial()) {
            ad->Showinterstitial();
            return;
        }
    }
}

bool AdsAnalyticsManager::CanShowInterstitial() const {
    for (BaseAd* ad : ads) {
        if (ad->IsLoadedInterstitial()) return true;
    }
    return false;
}

void AdsAnalyticsManager::LoadBanner() {
    for (BaseAd* ad : ads) ad->LoadBanner();
}

void AdsAnalyticsManager::ShowBanner() {
    for (BaseAd* ad : ads) {
        if (ad->IsLoadedBanner()) {
            ad->ShowBanner();
            return;
        }
    }
}

void AdsAnalyticsManager::HideBanner() {
    // Which network showed the banner is not recorded, so each one with a loaded banner is told to
    // hide it.
    for (BaseAd* ad : ads) {
        if (ad->IsLoadedBanner()) ad->HideBanner();
    }
}

void AdsAnalyticsManager::SetGDRP(bool value) {
    // Remembered so that StartAnalytics can pass the answer to services that have not been started
    // yet. The ad networks get it at once, whatever the analytics choice is.
    consent_ = value;
    for (BaseAd* ad : ads) ad->SetGDRP(value);
    if (!AnalyticsEnabled()) return;
    for (IAnalytics* service : analytics) service->SetGDRP(value);
}

void AdsAnalyticsManager::Purchase(const std::string& productId, const std::string& currency, float price) {
    if (!AnalyticsEnabled()) return;
    for (IAnalytics* service : analytics) service->Purchase(productId, currency, price);
}

void AdsAnalyticsManager::TutorialShown(int id) {
    if (!AnalyticsEnabled()) return;
    for (IAnalytics* service : analytics) service->TutorialShown(id);
}

void AdsAnalyticsManager::QuestComplete(int id) {
    if (!AnalyticsEnabled()) return;
    for (IAnalytics* service : analytics) service->QuestComplete(id);
}

void AdsAnalyticsManager::Level(int wave, int level) {
    if (!AnalyticsEnabled()) return;
    for (IAnalytics* service : analytics) service->Level(wave, level);
}

void AdsAnalyticsManager::Rate(int stars) {
    // As with the other events, a rating given while analytics are off is dropped, not queued for
    // later.
    if (!AnalyticsEnabled()) return;
    for (IAnalytics* service : analytics) service->Rate(stars);
}

}  // namespace ruvi
