/*
 * Counts gold mode and the two bonuses down each frame, working directly on the flags and times in
 * the player state, and saves them at intervals. The event flags kept here tell whether this
 * system has already put up the matching event. They start false, so a bonus that is already
 * running when the system starts gets its event on the first update.
 */
#include "hud/gold_system.h"

#include <cassert>
#include <memory>

#include "state/player_state.h"

namespace ruvi {

void GoldSystem::AddEvent(PlayerEventType type, const std::string& icon) {
    auto e = std::make_shared<PlayerEvent>();
    e->eventType = type;
    e->icon = icon;
    playerState->AddEvent(e);
}

void GoldSystem::RunGold(float dt) {
    PlayerState& s = *playerState;
    if (!s.gold) return;
    if (!isGoldEvent) {
        AddEvent(PlayerEventType::GOLD, s.globalConfig->goldIcon);
        isGoldEvent = true;
    }
    s.goldTime -= dt;
    if (s.goldTime < 0) {
        s.gold = false;
        s.RemoveEvent(PlayerEventType::GOLD);
        isGoldEvent = false;
        // Read after `gold` is cleared, so the observers get the damage that holds without gold
        // mode.
        const double damage = s.GetDamage();
        s.damageObservers.Notify([damage](IDamageResourceObserver& o) { o.OnDamageChange(damage); });
    }
}

void GoldSystem::RunBonus(float dt, bool& on, float& time, bool& hasEvent, PlayerEventType type,
                          const std::string& icon) {
    if (!on) return;
    if (!hasEvent) {
        AddEvent(type, icon);
        hasEvent = true;
    }
    // `time` and `on` refer to the player state's own fields, so the next save stores the reduced
    // time.
    time -= dt;
    if (time <= 0) {
        on = false;
        playerState->RemoveEvent(type);
        hasEvent = false;
    }
}

void GoldSystem::Update(float dt) {
    assert(playerState && "the gold timer needs the player state");
    PlayerState& s = *playerState;
    RunGold(dt);
    RunBonus(dt, s.isBonusValue, s.bonusValueTime, isBonusEvent, PlayerEventType::FISH_VALUE_BONUS,
             s.globalConfig->FishValueEventIcon);
    RunBonus(dt, s.isBonusCrit, s.bonusCritTime, isCritEvent, PlayerEventType::CRIT_BONUS,
             s.globalConfig->CritEventIcon);
    saveTimer -= dt;
    if (saveTimer < 0) {
        s.SaveBonuses();
        // Otherwise a restart would give every chest its whole opening time again.
        if (!s.playerChests.empty()) s.SaveChests();
        saveTimer = SAVE_INTERVAL;
    }
}

}  // namespace ruvi
