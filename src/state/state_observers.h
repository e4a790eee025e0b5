#pragma once

#include "state/records/game_enums.h"
#include "state/records/player_event.h"

// The observer interfaces of PlayerState. Every operation has a no-op default so an observer
// overrides only what it cares about. The registering component owns itself; it must leave the
// list (or be disabled) before it is destroyed.

namespace ruvi {

struct FishBody;
struct ItemConfig;
struct PlayerChest;

class IStateObserver {
public:
    virtual ~IStateObserver() = default;
    // The state was restored and every stat computed.
    virtual void OnStateInit() {}
};

class IMainResourceObserver {
public:
    virtual ~IMainResourceObserver() = default;
    // Money changed by `value`; mainResource already holds the new amount.
    virtual void OnMainResourceChange(double /*value*/) {}
};

class IPearlResourceObserver {
public:
    virtual ~IPearlResourceObserver() = default;
    virtual void OnPearlResourceChange(int /*value*/) {}
};

class IDamageResourceObserver {
public:
    virtual ~IDamageResourceObserver() = default;
    // The effective damage changed; `value` is the new GetDamage().
    virtual void OnDamageChange(double /*value*/) {}
};

class IFishDamageObserver {
public:
    virtual ~IFishDamageObserver() = default;
    // A bubble hit `fish` (lives already reduced); `value` is the damage stat.
    virtual void OnFishDamage(double /*value*/, FishBody& /*fish*/) {}
};

class ICritObserver {
public:
    virtual ~ICritObserver() = default;
    virtual void OnCrit(FishBody& /*fish*/) {}
};

class IUpgradeObserver {
public:
    virtual ~IUpgradeObserver() = default;
    virtual void OnUpgrade(UpgradeType /*upgradeType*/) {}
};

class IMemberObserver {
public:
    virtual ~IMemberObserver() = default;
    virtual void OnUpgradeMember() {}
};

class ISlotObserver {
public:
    virtual ~ISlotObserver() = default;
    virtual void OnSlot(int /*index*/) {}
};

class IItemObserver {
public:
    virtual ~IItemObserver() = default;
    virtual void OnItemUpgrade(const ItemConfig& /*itemConfig*/) {}
};

class IWaveObserver {
public:
    virtual ~IWaveObserver() = default;
    virtual void OnNextWave() {}
    virtual void OnGoalProgress() {}
    virtual void OnNextLevel() {}
    virtual void OnLevelComplete() {}
    virtual void OnLevelStart() {}
};

class IEventObserver {
public:
    virtual ~IEventObserver() = default;
    virtual void OnEventAdded(const PlayerEventPtr& /*e*/) {}
    virtual void OnEventUpdate(const PlayerEventPtr& /*e*/) {}
    virtual void OnEventRemoved(const PlayerEventPtr& /*e*/) {}
    // The player tapped the event.
    virtual void OnEventCallback(const PlayerEventPtr& /*e*/) {}
};

class IQuestObserver {
public:
    virtual ~IQuestObserver() = default;
    virtual void OnQuestProgress() {}
    virtual void OnQuestSolved() {}
    virtual void OnQuestClaimed() {}
};

class IChestObserver {
public:
    virtual ~IChestObserver() = default;
    // A chest was caught or bought.
    virtual void OnChestCatch() {}
    // A chest's contents were taken.
    virtual void OnChestClaim(PlayerChest& /*playerChest*/) {}
};

class IRouletteObserver {
public:
    virtual ~IRouletteObserver() = default;
    virtual void OnSpin() {}
};

class IFacebookObserver {
public:
    virtual ~IFacebookObserver() = default;
    virtual void OnFacebookConnected() {}
};

class IRateObserver {
public:
    virtual ~IRateObserver() = default;
    virtual void OnRate() {}
};

class ITimeObserver {
public:
    virtual ~ITimeObserver() = default;
    // Time skip: timers advance by `time` seconds at once.
    virtual void OnTime(float /*time*/) {}
};

class IReputationObserver {
public:
    virtual ~IReputationObserver() = default;
    // A fish kind was captured for the first time; `r` is its reputation.
    virtual void OnReputation(int /*r*/) {}
};

}  // namespace ruvi
