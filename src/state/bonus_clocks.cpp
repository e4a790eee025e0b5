/*
 * Counts down gold mode and the two timed bonuses while their flags in the state are on. Each puts
 * its event up on the first run that finds its flag set, and the has-event flags keep later runs
 * from adding it twice.
 */
#include "state/bonus_clocks.h"

#include <memory>

#include "state/player_state.h"

namespace ruvi {

namespace {

void PutUpEvent(PlayerState& state, PlayerEventType type, const std::string& icon) {
    auto e = std::make_shared<PlayerEvent>();
    e->eventType = type;
    e->icon = icon;
    state.AddEvent(e);
}

}  // namespace

void BonusClocks::Run(PlayerState& state, float dt) {
    RunGold(state, dt);
    RunBonus(state, dt, state.isBonusValue, state.bonusValueTime, isBonusEvent, PlayerEventType::FISH_VALUE_BONUS,
             state.globalConfig->FishValueEventIcon);
    RunBonus(state, dt, state.isBonusCrit, state.bonusCritTime, isCritEvent, PlayerEventType::CRIT_BONUS,
             state.globalConfig->CritEventIcon);
}

void BonusClocks::RunGold(PlayerState& state, float dt) {
    if (!state.gold) return;
    if (!isGoldEvent) {
        PutUpEvent(state, PlayerEventType::GOLD, state.globalConfig->goldIcon);
        isGoldEvent = true;
    }
    state.goldTime -= dt;
    // Gold ends only below zero, unlike the bonuses: with 1 s left and steps of 0.5 s it ends on
    // the third run, a bonus on the second.
    if (state.goldTime < 0) {
        state.gold = false;
        state.RemoveEvent(PlayerEventType::GOLD);
        isGoldEvent = false;
        // Read after the gold flag is cleared, so the observers get the damage as it stands once
        // gold is over.
        const double damage = state.GetDamage();
        state.damageObservers.Notify([damage](IDamageResourceObserver& o) { o.OnDamageChange(damage); });
    }
}

void BonusClocks::RunBonus(PlayerState& state, float dt, bool& on, float& time, bool& hasEvent, PlayerEventType type,
                           const std::string& icon) {
    if (!on) return;
    if (!hasEvent) {
        PutUpEvent(state, type, icon);
        hasEvent = true;
    }
    time -= dt;
    if (time <= 0) {
        on = false;
        state.RemoveEvent(type);
        hasEvent = false;
    }
}

}  // namespace ruvi
