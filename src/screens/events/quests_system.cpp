#include "screens/events/quests_system.h"

#include <cassert>
#include <memory>

#include "platform/core/scene.h"
#include "screens/common/popup_stack.h"
#include "screens/events/reward_menu.h"
#include "services/ads_analytics_manager.h"
#include "state/fish_body.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"

namespace ruvi {

void QuestsSystem::OnEnable() {
    assert(playerState && "the quest tracker needs the player state");
    PlayerState& s = *playerState;
    subs_.Add(s.fishDamageObservers, static_cast<IFishDamageObserver*>(this));
    subs_.Add(s.chestObservers, static_cast<IChestObserver*>(this));
    subs_.Add(s.upgradeObservers, static_cast<IUpgradeObserver*>(this));
    subs_.Add(s.memberObservers, static_cast<IMemberObserver*>(this));
    subs_.Add(s.slotObservers, static_cast<ISlotObserver*>(this));
    subs_.Add(s.rouletteObservers, static_cast<IRouletteObserver*>(this));
    subs_.Add(s.waveObservers, static_cast<IWaveObserver*>(this));
    subs_.Add(s.questObservers, static_cast<IQuestObserver*>(this));
    subs_.Add(s.facebookObservers, static_cast<IFacebookObserver*>(this));
    subs_.Add(s.rateObservers, static_cast<IRateObserver*>(this));
    subs_.Add(s.reputationObservers, static_cast<IReputationObserver*>(this));
}

void QuestsSystem::OnDisable() {
    subs_.Clear();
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

double QuestsSystem::Snapshot(const QuestConfig& quest) const {
    const PlayerState& s = *playerState;
    switch (quest.questType) {
        case QuestType::LEVEL_COMPLETE:
            return s.isLevelComplete ? 1 : 0;
        case QuestType::TEAM:
            return static_cast<double>(s.membersStates.Size());
        case QuestType::BOAT:
            return s.boatLevel;
        case QuestType::REPUTATION:
            return s.reputation;
        default:
            return 0;
    }
}

void QuestsSystem::InitQuest() {
    const QuestConfig* quest = playerState->GetQuest();
    if (quest == nullptr) return;
    // The saved progress already holds what was credited before, so a start (or a claim while
    // this quest was under way) lifts the progress to what the player has, never adds it again.
    const double missing = Snapshot(*quest) - playerState->questProgress;
    if (missing > 0) playerState->AddQuestProgress(missing);
}

void QuestsSystem::Advance(QuestType type, double value) {
    const QuestConfig* quest = playerState->GetQuest();
    if (quest == nullptr || quest->questType != type) return;
    playerState->AddQuestProgress(value);
}

void QuestsSystem::OnFishDamage(double /*value*/, FishBody& fish) {
    if (fish.lives > 0) return;
    Advance(QuestType::FISH, 1);
    if (fish.fishConfig != nullptr && fish.fishConfig->isBoss) Advance(QuestType::BOSS, 1);
}

void QuestsSystem::OnChestCatch() {
    Advance(QuestType::CHESTS, 1);
}

void QuestsSystem::OnChestClaim(PlayerChest& playerChest) {
    if (playerChest.chestConfig != nullptr && playerChest.chestConfig->type == ChestType::Items) {
        Advance(QuestType::OPEN_CHEST_ITEMS, 1);
    }
}

void QuestsSystem::OnUpgrade(UpgradeType upgradeType) {
    Advance(QuestType::UPGRADE, 1);
    if (upgradeType == UpgradeType::NewBoat) Advance(QuestType::BOAT, 1);
}

void QuestsSystem::OnUpgradeMember() {
    // The crew's size, not a count of hires: the progress becomes the number hired.
    const QuestConfig* quest = playerState->GetQuest();
    if (quest == nullptr || quest->questType != QuestType::TEAM) return;
    playerState->AddQuestProgress(static_cast<double>(playerState->membersStates.Size()) - playerState->questProgress);
}

void QuestsSystem::OnSlot(int /*index*/) {
    Advance(QuestType::EQUIP_ITEM, 1);
}

void QuestsSystem::OnSpin() {
    Advance(QuestType::SPIN, 1);
}

void QuestsSystem::OnLevelComplete() {
    Advance(QuestType::LEVEL_COMPLETE, 1);
}

void QuestsSystem::OnFacebookConnected() {
    Advance(QuestType::FACEBOOK, 1);
}

void QuestsSystem::OnRate() {
    Advance(QuestType::RATE, 1);
}

void QuestsSystem::OnReputation(int r) {
    Advance(QuestType::REPUTATION, r);
}

void QuestsSystem::OnQuestClaimed() {
    InitQuest();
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
