/*
 * Runs the rating popup from the first tap to the sent answer. SetStars holds the chosen count and
 * derives the star colours, the caption and the state of the send button from it; opening the
 * popup resets it to zero. Yes then saves the answer, closes the popup, opens the store page for
 * five stars on Android, and reports the rating to the player state and the analytics.
 */
#include "screens/settings/rate_menu.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "hud/rate_state.h"
#include "localization/localization.h"
#include "platform/core/device_facts.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "services/ads_analytics_manager.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/notice_board.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Color UNLIT = Color::Rgb(0x3A, 0x4A, 0x5A, 200);
constexpr float NOTICE_TIME = 4;

}  // namespace

void RateMenu::OnEnable() {
    SetStars(0);
}

void RateMenu::SetStars(int count) {
    // Stars below the count are lit: a count of 3 lights indexes 0 to 2, and a count of 7 is cut
    // to 5.
    starsCount = std::clamp(count, 0, STAR_COUNT);
    for (int i = 0; i < STAR_COUNT; ++i) {
        if (Image* star = stars[i].Get()) star->color = i < starsCount ? Color::White() : UNLIT;
    }
    // Said in words: a bare "x4" reads as a multiplier.
    if (ShadowText* text = rewardText.Get()) {
        text->SetText(starsCount > 0 ? Localization::GetStringWithInt("rateStars", starsCount)
                                     : Localization::GetString("rateTapStar"));
    }
    if (Button* send = sendButton.Get()) send->interactable = starsCount > 0;
}

std::string RateMenu::StoreLink(const std::string& packageId) {
    // The id goes into the link unescaped, so a character such as '&' would change the query.
    // "com.example.game" passes; "a&b" gives an empty link.
    const bool plain =
        !packageId.empty() && packageId.size() <= 255 && std::all_of(packageId.begin(), packageId.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
        });
    return plain ? "market://details?id=" + packageId : std::string();
}

void RateMenu::Yes() {
    if (starsCount <= 0) return;
    // Saved first and for any number of stars, so a low rating also ends the prompts. Hiding does
    // not reset the count, which is still read below.
    rateState->done = true;
    rateState->Save(*playerState->services.preferences);
    navigation->Hide(FISHER_CATEGORY, NAME);
    if (starsCount > 4) {
        const std::string link = StoreLink(device->PackageId());
        if (link.empty()) {
            spdlog::error("rating: the package id is not a plain store id; no store page is opened");
        } else if (device->IsAndroid()) {
            device->OpenUrl(link);
        } else {
            // The desktop has no store app to take the link.
            spdlog::info("rating: five stars; the store page would be {}", link);
            if (NoticeBoard* board = NoticeBoard::Find(GetScene())) {
                board->Post(Localization::GetString("rateThanksDesktop"), NOTICE_TIME);
            }
        }
    }
    playerState->Rate();
    if (AdsAnalyticsManager::instance != nullptr) AdsAnalyticsManager::instance->Rate(starsCount);
}

}  // namespace ruvi
