#include "state/quest_tracker.h"

#include "state/fish_body.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"

namespace ruvi {

QuestTracker::QuestTracker(PlayerState& state) : state_(state) {
    subs_.Add(state_.fishDamageObservers, static_cast<IFishDamageObserver*>(this));
    subs_.Add(state_.chestObservers, static_cast<IChestObserver*>(this));
    subs_.Add(state_.upgradeObservers, static_cast<IUpgradeObserver*>(this));
    subs_.Add(state_.memberObservers, static_cast<IMemberObserver*>(this));
    subs_.Add(state_.slotObservers, static_cast<ISlotObserver*>(this));
    subs_.Add(state_.rouletteObservers, static_cast<IRouletteObserver*>(this));
    subs_.Add(state_.waveObservers, static_cast<IWaveObserver*>(this));
    subs_.Add(state_.questObservers, static_cast<IQuestObserver*>(this));
    subs_.Add(state_.facebookObservers, static_cast<IFacebookObserver*>(this));
    subs_.Add(state_.rateObservers, static_cast<IRateObserver*>(this));
    subs_.Add(state_.reputationObservers, static_cast<IReputationObserver*>(this));
}

double QuestTracker::Snapshot(const QuestConfig& quest) const {
    switch (quest.questType) {
        case QuestType::LEVEL_COMPLETE:
            return state_.isLevelComplete ? 1 : 0;
        case QuestType::TEAM:
            return static_cast<double>(state_.membersStates.Size());
        case QuestType::BOAT:
            return state_.boatLevel;
        case QuestType::REPUTATION:
            return state_.reputation;
        default:
            return 0;
    }
}

void QuestTracker::InitQuest() {
    const QuestConfig* quest = state_.GetQuest();
    if (quest == nullptr) return;
    // The saved progress already holds what was credited before, so a start (or a claim while
    // this quest was under way) lifts the progress to what the player has, never adds it again.
    const double missing = Snapshot(*quest) - state_.questProgress;
    if (missing > 0) state_.AddQuestProgress(missing);
}

void QuestTracker::Advance(QuestType type, double value) {
    const QuestConfig* quest = state_.GetQuest();
    if (quest == nullptr || quest->questType != type) return;
    state_.AddQuestProgress(value);
}

void QuestTracker::OnFishDamage(double /*value*/, FishBody& fish) {
    if (fish.lives > 0) return;
    const QuestConfig* quest = state_.GetQuest();
    if (quest == nullptr) return;
    // Decided on the quest in progress before adding, so a boss that solves a fish quest does
    // not count again for a boss quest that follows.
    const bool boss = fish.fishConfig != nullptr && fish.fishConfig->isBoss;
    if (quest->questType == QuestType::FISH || (quest->questType == QuestType::BOSS && boss)) {
        state_.AddQuestProgress(1);
    }
}

void QuestTracker::OnChestCatch() {
    Advance(QuestType::CHESTS, 1);
}

void QuestTracker::OnChestClaim(PlayerChest& playerChest) {
    if (playerChest.chestConfig != nullptr && playerChest.chestConfig->type == ChestType::Items) {
        Advance(QuestType::OPEN_CHEST_ITEMS, 1);
    }
}

void QuestTracker::OnUpgrade(UpgradeType upgradeType) {
    const QuestConfig* quest = state_.GetQuest();
    if (quest == nullptr) return;
    // As for catches: a boat that solves an upgrade quest does not count again for a boat quest.
    if (quest->questType == QuestType::UPGRADE ||
        (quest->questType == QuestType::BOAT && upgradeType == UpgradeType::NewBoat)) {
        state_.AddQuestProgress(1);
    }
}

void QuestTracker::OnUpgradeMember() {
    // The crew's size, not a count of hires: the progress becomes the number hired.
    const QuestConfig* quest = state_.GetQuest();
    if (quest == nullptr || quest->questType != QuestType::TEAM) return;
    state_.AddQuestProgress(static_cast<double>(state_.membersStates.Size()) - state_.questProgress);
}

void QuestTracker::OnSlot(int /*index*/) {
    Advance(QuestType::EQUIP_ITEM, 1);
}

void QuestTracker::OnSpin() {
    Advance(QuestType::SPIN, 1);
}

void QuestTracker::OnLevelComplete() {
    Advance(QuestType::LEVEL_COMPLETE, 1);
}

void QuestTracker::OnQuestClaimed() {
    InitQuest();
}

void QuestTracker::OnFacebookConnected() {
    Advance(QuestType::FACEBOOK, 1);
}

void QuestTracker::OnRate() {
    Advance(QuestType::RATE, 1);
}

void QuestTracker::OnReputation(int r) {
    Advance(QuestType::REPUTATION, r);
}

}  // namespace ruvi
