/*
 * Feeds game events into the current quest's progress. Simple handlers go through Count, which
 * drops an event unless the current quest is of its type; handlers with a finer condition fetch
 * the quest themselves. Some quests measure a standing total instead of events, and InitQuest
 * credits that total. The constructor only registers, so InitQuest must be called once at the
 * start; after that each claim runs it. The state is held by reference and must outlive the
 * tracker.
 */
#include "sim/quest_tracker.h"

#include "state/fish_body.h"
#include "state/player_state.h"

namespace ruvi {

QuestTracker::QuestTracker(PlayerState& state) : state_(state) {
    state_.fishDamageObservers.Add(this);
    state_.chestObservers.Add(this);
    state_.upgradeObservers.Add(this);
    state_.memberObservers.Add(this);
    state_.slotObservers.Add(this);
    state_.rouletteObservers.Add(this);
    state_.waveObservers.Add(this);
    state_.questObservers.Add(this);
    state_.facebookObservers.Add(this);
    state_.rateObservers.Add(this);
    state_.reputationObservers.Add(this);
}

// Mirrors the constructor: an Add without its Remove would leave the state notifying a destroyed
// tracker.
QuestTracker::~QuestTracker() {
    state_.fishDamageObservers.Remove(this);
    state_.chestObservers.Remove(this);
    state_.upgradeObservers.Remove(this);
    state_.memberObservers.Remove(this);
    state_.slotObservers.Remove(this);
    state_.rouletteObservers.Remove(this);
    state_.waveObservers.Remove(this);
    state_.questObservers.Remove(this);
    state_.facebookObservers.Remove(this);
    state_.rateObservers.Remove(this);
    state_.reputationObservers.Remove(this);
}

void QuestTracker::Count(QuestType type, double value) {
    const QuestConfig* quest = state_.GetQuest();
    if (quest != nullptr && quest->questType == type) state_.AddQuestProgress(value);
}

// Adds only the difference. With 3 members and a progress of 1 it adds 2, and a second call
// compares 3 with 3 and adds nothing. Types without a case keep `has` at 0.
void QuestTracker::InitQuest() {
    const QuestConfig* quest = state_.GetQuest();
    if (quest == nullptr) return;
    double has = 0;
    switch (quest->questType) {
        case QuestType::LEVEL_COMPLETE:
            // A level completed before the quest began sends no further event, so the flag stands
            // in for it.
            has = state_.isLevelComplete ? 1 : 0;
            break;
        case QuestType::TEAM:
            has = static_cast<double>(state_.membersStates.Size());
            break;
        case QuestType::BOAT:
            has = state_.boatLevel;
            break;
        case QuestType::REPUTATION:
            has = state_.reputation;
            break;
        default:
            break;
    }
    // Lifted to what the player has, never added twice: the quest screen's tracker does the same.
    if (has > state_.questProgress) state_.AddQuestProgress(has - state_.questProgress);
}

void QuestTracker::OnFishDamage(double /*value*/, FishBody& fish) {
    // Hits that leave the fish alive don't count; only the hit that takes the last life does.
    if (fish.lives > 0) return;
    const QuestConfig* quest = state_.GetQuest();
    if (quest == nullptr) return;
    if (quest->questType == QuestType::FISH ||
        (quest->questType == QuestType::BOSS && fish.fishConfig != nullptr && fish.fishConfig->isBoss)) {
        state_.AddQuestProgress(1);
    }
}

void QuestTracker::OnChestCatch() {
    Count(QuestType::CHESTS, 1);
}

void QuestTracker::OnChestClaim(PlayerChest& playerChest) {
    if (playerChest.chestConfig != nullptr && playerChest.chestConfig->type == ChestType::Items) {
        Count(QuestType::OPEN_CHEST_ITEMS, 1);
    }
}

void QuestTracker::OnUpgrade(UpgradeType upgradeType) {
    const QuestConfig* quest = state_.GetQuest();
    if (quest == nullptr) return;
    // An UPGRADE quest takes any upgrade type, a BOAT quest only a new boat.
    if (quest->questType == QuestType::UPGRADE ||
        (quest->questType == QuestType::BOAT && upgradeType == UpgradeType::NewBoat)) {
        state_.AddQuestProgress(1);
    }
}

void QuestTracker::OnUpgradeMember() {
    const QuestConfig* quest = state_.GetQuest();
    if (quest == nullptr || quest->questType != QuestType::TEAM) return;
    // Progress is the team's size, not a number of events: going from 2 to 3 members must give 3,
    // not 2 + 3, so the old value is cleared first.
    state_.questProgress = 0;
    state_.AddQuestProgress(static_cast<double>(state_.membersStates.Size()));
}

void QuestTracker::OnSlot(int /*index*/) {
    Count(QuestType::EQUIP_ITEM, 1);
}
void QuestTracker::OnSpin() {
    Count(QuestType::SPIN, 1);
}
void QuestTracker::OnLevelComplete() {
    Count(QuestType::LEVEL_COMPLETE, 1);
}
void QuestTracker::OnQuestClaimed() {
    // Relies on the state already returning the next quest when this notification arrives.
    InitQuest();
}
void QuestTracker::OnFacebookConnected() {
    Count(QuestType::FACEBOOK, 1);
}
void QuestTracker::OnRate() {
    Count(QuestType::RATE, 1);
}
void QuestTracker::OnReputation(int r) {
    Count(QuestType::REPUTATION, r);
}

}  // namespace ruvi
