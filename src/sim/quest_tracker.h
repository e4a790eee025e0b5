#pragma once

#include "state/state_observers.h"

namespace ruvi {

class PlayerState;

// The quest chain's bookkeeping without the scene: turns the game's notifications into progress
// on the current quest, and credits what the player already has when a new quest begins. The
// quest screen's tracker follows the same rules; this one serves runs that have no screens.
// It registers in the state's lists when built and leaves them when destroyed.
class QuestTracker : public IFishDamageObserver,
                     public IChestObserver,
                     public IUpgradeObserver,
                     public IMemberObserver,
                     public ISlotObserver,
                     public IRouletteObserver,
                     public IWaveObserver,
                     public IQuestObserver,
                     public IFacebookObserver,
                     public IRateObserver,
                     public IReputationObserver {
public:
    explicit QuestTracker(PlayerState& state);
    QuestTracker(const QuestTracker&) = delete;
    QuestTracker& operator=(const QuestTracker&) = delete;
    ~QuestTracker() override;

    // Lifts the current quest's progress to what the player already has towards it.
    void InitQuest();

    void OnFishDamage(double value, FishBody& fish) override;
    void OnChestCatch() override;
    void OnChestClaim(PlayerChest& playerChest) override;
    void OnUpgrade(UpgradeType upgradeType) override;
    void OnUpgradeMember() override;
    void OnSlot(int index) override;
    void OnSpin() override;
    void OnLevelComplete() override;
    void OnQuestClaimed() override;
    void OnFacebookConnected() override;
    void OnRate() override;
    void OnReputation(int r) override;

private:
    // Adds `value` when the current quest is of `type`.
    void Count(QuestType type, double value);

    PlayerState& state_;
};

}  // namespace ruvi
