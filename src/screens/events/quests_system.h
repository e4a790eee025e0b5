#pragma once

#include <optional>

#include "platform/core/component.h"
#include "state/observer_subscriptions.h"
#include "state/quest_tracker.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerState;

// The quest chain in the scene: holds the QuestTracker (the rules) while enabled, puts the
// permanent quest button on the event strip, credits what the player already has a moment after
// the start, reports each claimed quest to analytics, and, once the player is past the first
// quests, raises the reward screen when a solved quest starts to wait, as soon as no popup is
// open and no video plays.
class QuestsSystem : public Component, public IQuestObserver {
public:
    static constexpr float INIT_DELAY = 1;
    // From this many claims on, the reward screen comes up without a tap.
    static constexpr int SELF_RAISE_CLAIMS = 3;

    PlayerState* playerState = nullptr;

    // Lifts the quest's progress to what the player already has (while enabled).
    void InitQuest();
    void CreateEvent();
    // A solved quest waits and the reward screen may come up by itself.
    bool RewardWaits() const;

    void OnQuestClaimed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    std::optional<QuestTracker> tracker_;
    ObserverSubscriptions subs_;
    bool rewardWaited_ = false;
    bool raisePending_ = false;
};

}  // namespace ruvi
