/*
 * Pays out the solved quest next in line. Show opens the popup only while such a quest waits,
 * after UpdateData has filled in its texts and the pearls each button pays. The plain claim and
 * the finished video both end in Claim, differing only in the bonus, and Claim spawns the pearl
 * effect, changes the player state and closes the popup.
 */
#include "screens/events/reward_menu.h"

#include <cassert>

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/navigation_service.h"
#include "scene/effect_spawner.h"
#include "screens/common/screen_context.h"
#include "screens/events/quest_texts.h"
#include "state/player_state.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

void RewardMenu::Awake() {
    assert(playerState && navigation && "the reward screen needs the state and the navigation");
    if (instance == nullptr) instance = this;
    subs_.Add(playerState->eventObservers, static_cast<IEventObserver*>(this));
    subs_.Add(playerState->questObservers, static_cast<IQuestObserver*>(this));
    Localization::AddObserver(this);
    if (ClaimButtons* pair = buttons.Get()) {
        // The callbacks are kept by the buttons, which live on another object, so they reach the
        // menu through a handle and do nothing once it is gone.
        Handle<RewardMenu> self(this);
        pair->onClaim = [self] {
            // claimBonus is read at the press, so a value changed after Awake still counts.
            if (RewardMenu* menu = self.Get()) menu->Claim(menu->claimBonus);
        };
        pair->onVideoReward = [self] {
            if (RewardMenu* menu = self.Get()) menu->Claim(VIDEO_BONUS);
        };
    }
}

void RewardMenu::OnDestroy() {
    Localization::RemoveObserver(this);
    subs_.Clear();
    // Only the menu that registered itself clears the pointer; destroying a second one leaves the
    // first reachable.
    if (instance == this) instance = nullptr;
}

bool RewardMenu::QuestWaits() const {
    return playerState->GetClaimingQuest() != nullptr && playerState->questsSolved > playerState->questsClaimed;
}

void RewardMenu::OnEventCallback(const PlayerEventPtr& e) {
    if (e->eventType == PlayerEventType::QUEST && playerState->questsSolved != playerState->questsClaimed) Show();
}

void RewardMenu::Localize() {
    if (frame && frame->IsOpen()) UpdateData();
}

void RewardMenu::Show() {
    if (!QuestWaits()) return;
    UpdateData();
    navigation->Show(FISHER_CATEGORY, NAME, true);
}

void RewardMenu::UpdateData() {
    const QuestConfig* q = playerState->GetClaimingQuest();
    if (q == nullptr) return;
    if (title) title->SetText(QuestTitle(*q));
    if (desc) desc->SetText(QuestDescription(*q));
    if (rewardText) rewardText->SetText(QuestRewardText(*q));
    // With a reward of 5 and claimBonus 0 the plain button says 5 and the video button 5 + 3 = 8.
    if (ClaimButtons* pair = buttons.Get()) {
        // Each button says what it pays.
        if (pair->claimLabel)
            pair->claimLabel->SetText(Localization::GetStringWithInt("claimPearls", q->reward + claimBonus));
        if (pair->videoLabel)
            pair->videoLabel->SetText(Localization::GetStringWithInt("claimPearls", q->reward + VIDEO_BONUS));
    }
}

void RewardMenu::Claim(int bonus) {
    // A second tap while the screen closes, or a video that ends after the screen was closed,
    // must not claim the next waiting quest.
    if (!QuestWaits() || !frame || !frame->IsOpen()) return;
    const QuestConfig& q = *playerState->GetClaimingQuest();
    if (EffectSpawner* effects = EffectSpawner::instance; effects != nullptr && rewardText) {
        Vec3 at = rewardText->GetGameObject().GetTransform().Position();
        // The effects are placed in their layer's own space, so the label's world position is
        // converted when there is a layer.
        if (GameObject* layer = effects->root.Get()) at = layer->GetTransform().InverseTransformPoint(at);
        effects->SpawnPearls(at, q.reward);
    }
    // Comes after the effect, which needs the position and reward of the quest being claimed.
    playerState->ClaimQuest(bonus);
    // It closes on the quest just claimed; the next one is filled in when it is shown.
    frame->Close();
}

// Claims nothing itself: the claim with VIDEO_BONUS arrives through onVideoReward, set in Awake.
void RewardMenu::ClaimX2() {
    if (ClaimButtons* pair = buttons.Get()) pair->VideoPressed();
}

}  // namespace ruvi
