#include "screens/events/quests_system.h"

#include <cassert>
#include <memory>

#include "platform/core/scene.h"
#include "screens/events/reward_menu.h"
#include "services/ads_analytics_manager.h"
#include "state/player_state.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

void QuestsSystem::OnEnable() {
    assert(playerState && "the quest system needs the player state");
    // The tracker takes the system's place in every list, and the system hears of a claim only
    // after it, so the next quest's progress is lifted before analytics is told.
    tracker_.emplace(*playerState);
    subs_.Add(playerState->questObservers, static_cast<IQuestObserver*>(this));
}

void QuestsSystem::OnDisable() {
    subs_.Clear();
    tracker_.reset();
}

void QuestsSystem::Start() {
    CreateEvent();
    GetScene().After(
        INIT_DELAY, [this] { InitQuest(); }, this);
}

void QuestsSystem::CreateEvent() {
    auto e = std::make_shared<PlayerEvent>();
    e->eventType = PlayerEventType::QUEST;
    e->icon = playerState->globalConfig->QuestEventIcon;
    playerState->AddEvent(e);
}

void QuestsSystem::InitQuest() {
    if (tracker_) tracker_->InitQuest();
}

void QuestsSystem::OnQuestClaimed() {
    if (AdsAnalyticsManager::instance != nullptr) {
        AdsAnalyticsManager::instance->QuestComplete(playerState->questsClaimed + 1);
    }
}

bool QuestsSystem::RewardWaits() const {
    return playerState->questsClaimed >= SELF_RAISE_CLAIMS && playerState->questsSolved > playerState->questsClaimed;
}

void QuestsSystem::Update(float /*dt*/) {
    // Raised once when a solved quest starts to wait, not every frame: a screen the player
    // opened or a video that plays is never covered, and a reward screen closed unclaimed stays
    // closed (the quest button opens it again).
    const bool waits = RewardWaits();
    if (waits && !rewardWaited_) raisePending_ = true;
    if (!waits) raisePending_ = false;
    rewardWaited_ = waits;
    if (!raisePending_ || RewardMenu::instance == nullptr || GetScene().IsPaused()) return;
    if (const PopupStack* popups = PopupStack::Find(GetScene()); popups != nullptr && popups->AnyOpen()) return;
    raisePending_ = false;
    RewardMenu::instance->Show();
}

}  // namespace ruvi
