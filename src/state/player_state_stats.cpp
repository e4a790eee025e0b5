// Derived stats: each one recomputed from the bought levels, members and items.
#include <cmath>

#include "platform/services/remote_settings.h"
#include "state/player_state.h"

namespace ruvi {

namespace {

// Calls visit(upgradeValue, affectType, level) for every effect of type t that counts towards
// the additive and multiplicative sums: bought lines, hired members, equipped items.
template <typename Visit>
void ForEachCountedEffect(const PlayerState& s, UpgradeType t, Visit&& visit) {
    for (const auto& [line, level] : s.purchasedUpgrades) {
        if (line->upgradeType == t) visit(line->upgradeValue, line->affectType, level);
    }
    for (const auto& [member, level] : s.membersStates) {
        for (const UpgradeData& effect : member->upgrades) {
            if (effect.upgradeType == t) visit(effect.upgradeValue, effect.affectType, level);
        }
    }
    for (const ItemConfig* item : s.itemSlots) {
        // An empty slot holds nullptr and adds nothing.
        if (item == nullptr) continue;
        const int level = s.GetItemState(*item).level;
        for (const UpgradeData& effect : item->upgrades) {
            if (effect.upgradeType == t) visit(effect.upgradeValue, effect.affectType, level);
        }
    }
}

// The crit stats walk every owned item, equipped or not, and ignore the affect type.
template <typename Visit>
void ForEachCritEffect(const PlayerState& s, UpgradeType t, Visit&& visit) {
    for (const auto& [line, level] : s.purchasedUpgrades) {
        if (line->upgradeType == t) visit(line->upgradeValue, level);
    }
    for (const auto& [member, level] : s.membersStates) {
        for (const UpgradeData& effect : member->upgrades) {
            if (effect.upgradeType == t) visit(effect.upgradeValue, level);
        }
    }
    // Walks itemsStates and not itemSlots, so changing what is equipped leaves both crit stats as
    // they were.
    for (const auto& [item, state] : s.itemsStates) {
        for (const UpgradeData& effect : item->upgrades) {
            if (effect.upgradeType == t) visit(effect.upgradeValue, state.level);
        }
    }
}

}  // namespace

// Each effect adds its value times its level: 5 at level 3 and 2 at level 4 make 23. Without
// matching effects the sum is 0, so stats that need a starting value add it themselves.
double PlayerState::CalculateAdiitiveValue(UpgradeType upgradeType) const {
    double sum = 0;
    ForEachCountedEffect(*this, upgradeType, [&](int value, UpgradeAffectType affect, int level) {
        if (affect == UpgradeAffectType::Add) sum += static_cast<double>(value) * level;
    });
    return sum;
}

// Values are percentages that compound per level: 10 at level 2 gives 1.1 * 1.1 = 1.21. Level 0 or
// no matching effect leaves the factor at 1.
double PlayerState::CalculateMultipliedValue(UpgradeType upgradeType) const {
    double product = 1;
    ForEachCountedEffect(*this, upgradeType, [&](int value, UpgradeAffectType affect, int level) {
        if (affect == UpgradeAffectType::Multiply) {
            product *= std::pow(1.0 + value / 100.0, level);
        }
    });
    return product;
}

// Reputation has to come before the reward, which reads it through GetAscentFactor. The net price
// is missing from the list because CalculateReward ends by refreshing it.
void PlayerState::CalculateAll() {
    CalculateDamage();
    CalculateCritChance();
    CalculateCritMultiply();
    CalculateNetIncome();
    CalculateNetMax();
    CalculateBoat();
    CalculateReputation();
    CalculateReward();
    CalculateBossTime();
    CalculateExp();
    CalculatePriceReduction();
    CalculateBoatPriceReduction();
}

// Refreshes only what one effect type touches. Call it after the new level is stored, since the
// stats are rebuilt from the stored levels. There is no default branch, so a compiler can warn
// when a new type is left out.
void PlayerState::RecalculateByUpgrade(UpgradeType upgrade) {
    switch (upgrade) {
        case UpgradeType::FishValue: CalculateReward(); break;
        case UpgradeType::Damage: CalculateDamage(); break;
        case UpgradeType::NetIncome: CalculateNetIncome(); break;
        case UpgradeType::NetMax: CalculateNetMax(); break;
        case UpgradeType::BossTime: CalculateBossTime(); break;
        case UpgradeType::CritChance: CalculateCritChance(); break;
        case UpgradeType::CritValue: CalculateCritMultiply(); break;
        case UpgradeType::Exp: CalculateExp(); break;
        case UpgradeType::NewBoat: CalculateBoat(); break;
        case UpgradeType::ReducePrice: CalculatePriceReduction(); break;
        case UpgradeType::ReduceBoatPrice: CalculateBoatPriceReduction(); break;
        case UpgradeType::NetPrice: CalculateNetPrice(); break;
        case UpgradeType::ChestSpeed:
        case UpgradeType::ChestValue:
        case UpgradeType::SkillCooldown:
        case UpgradeType::SkillTime:
        case UpgradeType::CritFishValueChance:
        case UpgradeType::CritFishValueMultiply:
        case UpgradeType::NonfishChance: break;  // no stat depends on these
    }
}

void PlayerState::CalculateDamage() {
    // Kept as a field because GetUpgradeValue needs the multiplier on its own. With a start of 1,
    // additions of 9 and a multiplier of 1.5, damage is 15.
    damageMult = CalculateMultipliedValue(UpgradeType::Damage);
    damage = (CalculateAdiitiveValue(UpgradeType::Damage) +
              services.settings->GetFloat("start_damage", 1)) *
             damageMult;
}

// Percentages add up: 5 at level 4 gives 0.2. The sum has no upper limit, and above 1 every hit in
// HitFish is a crit.
void PlayerState::CalculateCritChance() {
    float chance = 0;
    ForEachCritEffect(*this, UpgradeType::CritChance, [&](int value, int level) {
        chance += static_cast<float>(value) / 100.0f * static_cast<float>(level);
    });
    critChance = chance;
}

// A crit doubles damage before any upgrade, and each level compounds on that: 50 at level 2 gives
// 2 * 1.5 * 1.5 = 4.5.
void PlayerState::CalculateCritMultiply() {
    float multiply = 2;
    ForEachCritEffect(*this, UpgradeType::CritValue, [&](int value, int level) {
        multiply *= std::pow(1.0f + static_cast<float>(value) / 100.0f, static_cast<float>(level));
    });
    critMultiply = multiply;
}

// There is no starting value, so multipliers alone leave the income at 0, and FillFishnet then
// does nothing until an additive effect exists.
void PlayerState::CalculateNetIncome() {
    netIncome = CalculateAdiitiveValue(UpgradeType::NetIncome) *
                CalculateMultipliedValue(UpgradeType::NetIncome);
}

// The start value is added before multiplying: 500 + 1000 with a factor of 1.2 gives 1800.
void PlayerState::CalculateNetMax() {
    netMax = (CalculateAdiitiveValue(UpgradeType::NetMax) +
              services.settings->GetFloat("NetMaxStart", 1000)) *
             CalculateMultipliedValue(UpgradeType::NetMax);
}

void PlayerState::CalculateBoat() {
    // With several boat lines the last one first bought wins, as the map keeps buying order.
    int level = 0;
    for (const auto& [line, bought] : purchasedUpgrades) {
        if (line->upgradeType == UpgradeType::NewBoat) level = bought;
    }
    boatLevel = level;
}

void PlayerState::CalculateReputation() {
    int sum = 0;
    for (const auto& [fish, state] : fishStates) {
        if (state.isCaptured) sum += fish->reputation;
    }
    reputation = sum;
}

void PlayerState::CalculateReward() {
    reward = (CalculateAdiitiveValue(UpgradeType::FishValue) + 1) *
             CalculateMultipliedValue(UpgradeType::FishValue) *
             GetAscentFactor(exp);
    CalculateNetPrice();
}

// Built on reward and the level's income, so it must be rerun when either changes; CalculateReward
// and NextLevel do so. Without a level income the last factor is 1 and the price rests on reward
// and upgrades alone.
void PlayerState::CalculateNetPrice() {
    const double levelIncome = GetLevelIncome();
    netPrice = (CalculateAdiitiveValue(UpgradeType::NetPrice) +
                services.settings->GetFloat("NetPriceStart", 2)) *
               CalculateMultipliedValue(UpgradeType::NetPrice) * reward * (levelIncome > 0 ? levelIncome : 1);
}

// Only additive effects count, in seconds. A boss clock already running keeps its time, because
// SpawnBossIfDue copies this value when the boss appears.
void PlayerState::CalculateBossTime() {
    bossTime = static_cast<float>(services.settings->GetFloat("boss_time", 30) +
                                  CalculateAdiitiveValue(UpgradeType::BossTime));
}

// The product is 1 without Exp effects, which makes expMult 2: 10 gathered points then count as 20
// in GetExpNext.
void PlayerState::CalculateExp() {
    expMult = static_cast<float>(CalculateMultipliedValue(UpgradeType::Exp)) + 1.0f;
}

// The result is a factor on the price, not a discount: a total of 15 gives 0.85.
void PlayerState::CalculatePriceReduction() {
    upgradePriceReduction =
        static_cast<float>(1.0 - CalculateAdiitiveValue(UpgradeType::ReducePrice) / 100.0);
}

void PlayerState::CalculateBoatPriceReduction() {
    upgradeBoatPriceReduction =
        static_cast<float>(1.0 - CalculateAdiitiveValue(UpgradeType::ReduceBoatPrice) / 100.0);
}

// Gold is applied on reading and never stored in damage, so switching it needs no recalculation.
double PlayerState::GetDamage() const {
    return gold ? damage * services.settings->GetFloat("gold_damage", 5) : damage;
}

// Fractions are cut off: 3 points at a multiplier of 1.5 count as 4.
int PlayerState::GetExpNext() const {
    return static_cast<int>(expMult * static_cast<float>(expNext));
}

// Stays at 1 while reputation or banked experience is 0. Reputation 10, a rate of 0.01 and 50
// experience give 6.
double PlayerState::GetAscentFactor(int bankedExp) const {
    return reputation * globalConfig->economy.ascentRate * bankedExp + 1;
}

// The ratio of the factor after banking to the one now. Continuing that example with 50 more to
// bank, it is 11 / 6, about 1.83, which CanAscend holds against ascentMinGain.
double PlayerState::GetAscentGain() const { return GetAscentFactor(exp + GetExpNext()) / GetAscentFactor(exp); }

bool PlayerState::CanAscend() const { return GetAscentGain() >= globalConfig->economy.ascentMinGain; }

double PlayerState::GetUpgradeValue(UpgradeType upgradeType, int upgradeValue,
                                    UpgradeAffectType affectType) const {
    // CalculateDamage multiplies the whole additive sum, so 3 added damage is worth 6 at a
    // damageMult of 2. Other types are returned unscaled.
    if (upgradeType == UpgradeType::Damage && affectType == UpgradeAffectType::Add) {
        return damageMult * upgradeValue;
    }
    return upgradeValue;
}

}  // namespace ruvi
