/*
 * Shows the quest next in line while it is still being worked on. A tap on the quest event leads
 * to Show, which fills the widgets through UpdateData and then opens the popup; a language change
 * refills them only while it is open. The counters questsSolved and questsClaimed in the player
 * state decide between this screen and the reward screen, which listens to the same event.
 */
#include "screens/events/quest_menu.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "localization/localization.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/screen_context.h"
#include "screens/events/quest_texts.h"
#include "state/player_state.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/progress_bar.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

// Where OK stands beside Skip, and alone.
constexpr float PAIRED_X = -210;

// Progress counts whole steps (fish, levels, reputation); a part step is not shown as done.
std::string Count(double value) {
    // Floored before formatting, because {:.0f} alone would round 2.9 up to 3; a negative value
    // reads 0.
    return fmt::format("{:.0f}", std::floor(std::max(0.0, value)));
}

}  // namespace

void QuestMenu::Awake() {
    assert(playerState && navigation && "the quest screen needs the state and the navigation");
    subs_.Add(playerState->eventObservers, static_cast<IEventObserver*>(this));
    Localization::AddObserver(this);
}

void QuestMenu::OnDestroy() {
    Localization::RemoveObserver(this);
    subs_.Clear();
}

// Equal counters mean that no solved quest waits. RewardMenu tests the opposite on the same event,
// so one tap does not open both.
void QuestMenu::OnEventCallback(const PlayerEventPtr& e) {
    if (e->eventType == PlayerEventType::QUEST && playerState->questsSolved == playerState->questsClaimed) Show();
}

void QuestMenu::Localize() {
    if (frame && frame->IsOpen()) UpdateData();
}

void QuestMenu::Show() {
    if (playerState->GetClaimingQuest() == nullptr) return;
    UpdateData();
    navigation->Show(FISHER_CATEGORY, NAME, true);
}

void QuestMenu::UpdateData() {
    const QuestConfig* q = playerState->GetClaimingQuest();
    if (q == nullptr) {
        // No quest left: OK alone, never under a Skip.
        if (skipButton) skipButton->SetActive(false);
        if (okButton) okButton->SetAnchoredPosition({0, okButton->AnchoredPosition().y});
        return;
    }
    const bool working = playerState->questsSolved == playerState->questsClaimed;
    if (title) title->SetText(QuestTitle(*q));
    if (desc) desc->SetText(QuestDescription(*q));
    if (rewardText) rewardText->SetText(QuestRewardText(*q));
    if (progress) {
        // At 7.8 of 20 the bar stands at 0.39 while the label reads "7 / 20"; for a solved quest
        // both show the full value, whatever questProgress holds by then.
        progress->SetFraction(working ? playerState->questProgress / q->value : 1.0);
        const double done = working ? playerState->questProgress : q->value;
        progress->SetLabel(Count(done) + " / " + Count(q->value));
    }
    if (skipButton) skipButton->SetActive(q->canSkip);
    if (okButton) okButton->SetAnchoredPosition({q->canSkip ? PAIRED_X : 0, okButton->AnchoredPosition().y});
    if (claimText) claimText->SetText(Localization::GetString(q->questType == QuestType::RATE ? "Rate" : "OK"));
}

void QuestMenu::Hide() {
    if (frame) frame->Close();
}

void QuestMenu::OK() {
    // Closed first, so the rating screen does not open on top of this one.
    Hide();
    const QuestConfig* q = playerState->GetClaimingQuest();
    if (q != nullptr && q->questType == QuestType::RATE) navigation->Show(FISHER_CATEGORY, RATE_SCREEN, true);
}

void QuestMenu::Skip() {
    playerState->SkipQuest();
    Hide();
}

}  // namespace ruvi
