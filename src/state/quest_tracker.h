#pragma once

#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerState;
struct QuestConfig;

// The quest chain's rules in one place, for the scene's QuestsSystem and the balance simulator
// alike: turns the game's notifications into progress on the quest in progress, and credits what
// the player already has when a quest begins and after every claim or skip. Registers in the
// state's lists when built and leaves them all when destroyed.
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

    // Lifts the quest's progress to what the player already has towards it.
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
    // Adds `value` when the quest in progress is of `type`.
    void Advance(QuestType type, double value);
    // What the player already has towards `quest` (0 for the types that count only new events).
    double Snapshot(const QuestConfig& quest) const;

    PlayerState& state_;
    ObserverSubscriptions subs_;
};

}  // namespace ruvi
