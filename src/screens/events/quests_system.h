#pragma once

#include "platform/core/component.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerState;
struct QuestConfig;

// Turns the game's notifications into progress on the quest in progress, puts the permanent
// quest button on the event strip, credits what the player already has towards each new quest,
// and, once the player is past the first quests, raises the reward screen when a solved quest
// starts to wait, as soon as no popup is open and no video plays.
class QuestsSystem : public Component,
                     public IFishDamageObserver,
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
    static constexpr float INIT_DELAY = 1;
    // From this many claims on, the reward screen comes up without a tap.
    static constexpr int SELF_RAISE_CLAIMS = 3;

    PlayerState* playerState = nullptr;

    void InitQuest();
    void CreateEvent();
    // A solved quest waits and the reward screen may come up by itself.
    bool RewardWaits() const;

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

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    // Adds `value` when the quest in progress is of `type`.
    void Advance(QuestType type, double value);
    // What the player already has towards `quest` (0 for the types that count only new events).
    double Snapshot(const QuestConfig& quest) const;

    ObserverSubscriptions subs_;
    bool rewardWaited_ = false;
    bool raisePending_ = false;
};

}  // namespace ruvi
