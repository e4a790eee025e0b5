/*
 * Builds a claim button and a video button in one row and guards both against presses while a
 * rewarded video is pending. A claim press goes straight to onClaim; a video press goes through
 * the ads facade and comes back in Finish, which alone calls onVideoReward. The state the screen
 * asked for and the wait for a video are kept apart, and a button is on only when both allow it.
 */
#include "ui_kit/claim_buttons.h"

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_analytics_manager.h"
#include "ui_kit/notice_board.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr float GAP = 40;
constexpr float NOTICE_TIME = 3;

}  // namespace

void ClaimButtons::ClaimPressed() {
    if (!interactable_ || waiting_) return;
    if (onClaim) onClaim();
}

void ClaimButtons::VideoPressed() {
    if (!interactable_ || waiting_) return;
    AdsAnalyticsManager* ads = AdsAnalyticsManager::instance;
    if (ads == nullptr || !ads->CanShowRewarded()) {
        if (ads != nullptr) ads->LoadRewarded();
        Say("videoNotReady");
        return;
    }
    // Set before ShowRewarded, so a callback that ran inside that call would still find the wait
    // in place and end it.
    waiting_ = true;
    SetInteractable(interactable_);
    // The component may be destroyed while the video runs; the handle then yields null and the
    // result is dropped.
    Handle<ClaimButtons> self(this);
    ads->ShowRewarded(
        [self](bool hasReward) {
            if (ClaimButtons* buttons = self.Get()) buttons->Finish(hasReward);
        },
        placement);
}

void ClaimButtons::Finish(bool hasReward) {
    waiting_ = false;
    // Reapplies the screen's latest choice: buttons it turned off during the video stay off.
    SetInteractable(interactable_);
    if (!hasReward) {
        Say("videoNoReward");
        return;
    }
    if (onVideoReward) onVideoReward();
}

void ClaimButtons::SetInteractable(bool on) {
    interactable_ = on;
    if (Button* b = claim.Get()) b->interactable = on && !waiting_;
    if (Button* b = video.Get()) b->interactable = on && !waiting_;
}

void ClaimButtons::Say(const std::string& key) {
    if (NoticeBoard* board = NoticeBoard::Find(GetScene())) board->Post(Localization::GetString(key), NOTICE_TIME);
}

ClaimButtons& UiClaimButtons(const KitContext& context, GameObject& parent, const std::string& name,
                             const UiPlace& place, const std::string& placement, const std::string& claimKey) {
    GameObject& row = UiBox(parent, name, place);
    auto& pair = row.AddComponent<ClaimButtons>();
    pair.placement = placement;
    // A place 640 wide gives two buttons of 300 with the gap of 40 between them.
    const float width = (place.size.x - GAP) / 2;
    TextButton claim =
        UiTextButton(context, row, "ClaimButton", {{0, 0.5f}, {0, 0}, {width, place.size.y}}, "button_green", claimKey);
    TextButton video =
        UiTextButton(context, row, "VideoButton", {{1, 0.5f}, {0, 0}, {width, place.size.y}}, "button_orange", "");
    const float mark = place.size.y * 0.6f;
    UiImage(video.face.GetGameObject(), "Film", {{0, 0.5f}, {18, 0}, {mark, mark}}, "icon_video");
    video.label.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({mark / 2, 2});
    pair.claim = &claim.button;
    pair.video = &video.button;
    pair.claimLabel = &claim.label;
    pair.videoLabel = &video.label;
    claim.button.AddListener([&pair] { pair.ClaimPressed(); });
    video.button.AddListener([&pair] { pair.VideoPressed(); });
    return pair;
}

}  // namespace ruvi
