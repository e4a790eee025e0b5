// The one formatter of upgrade-effect texts, shared by the upgrade, item and member screens.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "localization/localization.h"
#include "screens/progress/upgrade_menu.h"
#include "state/player_state.h"
#include "state/records/team_member_config.h"

namespace ruvi {

namespace {

// Only Damage looks at affect: with Add it takes a key of its own, whose text is filled with a
// decimal string where the others take an int. A type without a case gives nullptr, which
// GetUpgradeText turns into an empty text, so a new type stays blank on the screens until it gets
// a case here.
const char* TextKey(UpgradeType type, UpgradeAffectType affect) {
    switch (type) {
        case UpgradeType::FishValue:
            return "upgradeFishValueDesc";
        case UpgradeType::Damage:
            return affect == UpgradeAffectType::Add ? "upgradeBubbleGunAddDesc" : "upgradeBubbleGunDesc";
        case UpgradeType::NetIncome:
            return "upgradeNetDesc";
        case UpgradeType::NetMax:
            return "upgradeNetMaxDesc";
        case UpgradeType::ChestSpeed:
            return "upgradeChestSpeedDesc";
        case UpgradeType::ChestValue:
            return "upgradeChestValueDesc";
        case UpgradeType::BossTime:
            return "upgradeBossTimeDesc1";
        case UpgradeType::CritChance:
            return "upgradeCritChanceDesc";
        case UpgradeType::CritValue:
            return "upgradeCritValueDesc";
        case UpgradeType::Exp:
            return "upgradeReputationDesc";
        case UpgradeType::NewBoat:
            return "upgradeBoatDesc";
        case UpgradeType::ReducePrice:
            return "upgradeReducePriceDesc";
        case UpgradeType::ReduceBoatPrice:
            return "upgradeReduceBoatPriceDesc";
        case UpgradeType::NetPrice:
            return "upgradeNetPriceDesc";
        default:
            return nullptr;
    }
}

// Cut toward zero; a value past what an int holds stays at its end instead of wrapping.
int Truncated(double value) {
    // NaN has to be caught before the range checks: each comparison with it is false, so it would
    // reach the cast, which is undefined for it.
    if (!std::isfinite(value)) return 0;
    const double cut = std::trunc(value);
    if (cut >= 2147483647.0) return 2147483647;
    if (cut <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(cut);
}

}  // namespace

// Formats an already computed value. Damage with Add keeps two decimals, so 1.5 is put in as
// "1.50"; the rest lose their fraction, so 12.9 is put in as 12.
std::string UpgradeMenu::GetUpgradeText(UpgradeType upgradeType, double upgradeValue, UpgradeAffectType upgradeAffect) {
    const char* key = TextKey(upgradeType, upgradeAffect);
    if (key == nullptr) return "";
    if (upgradeType == UpgradeType::Damage && upgradeAffect == UpgradeAffectType::Add) {
        return Localization::GetStringWithString(key, fmt::format("{:.2f}", upgradeValue));
    }
    return Localization::GetStringWithInt(key, Truncated(upgradeValue));
}

std::string UpgradeMenu::GetEffectsText(const PlayerState& state, const std::vector<UpgradeData>& upgrades) {
    std::string text;
    for (const UpgradeData& d : upgrades) {
        const std::string line = GetUpgradeText(
            d.upgradeType, state.GetUpgradeValue(d.upgradeType, d.upgradeValue, d.affectType), d.affectType);
        if (!text.empty()) text += "\n";
        text += line;
    }
    return text;
}

std::string UpgradeMenu::RequiredLevelText(const TeamMemberConfig& member) {
    // minLevel counts from 0 as bestLevel does; the player reads the level from 1.
    return Localization::GetString("Reqire location level") + " " + std::to_string(member.minLevel + 1);
}

// The per-level value is multiplied before GetUpgradeText cuts it, so fractions add up over the
// levels: 0.5 a level shows 1 at level 3 (1.5) and 2 at level 4.
std::string UpgradeMenu::GetLevelEffectsText(const PlayerState& state, const std::vector<UpgradeData>& upgrades,
                                             int level, bool hasNext) {
    std::string text;
    for (const UpgradeData& d : upgrades) {
        const double each = state.GetUpgradeValue(d.upgradeType, d.upgradeValue, d.affectType);
        const std::string now = GetUpgradeText(d.upgradeType, each * level, d.affectType);
        std::string line = now;
        if (hasNext) {
            const std::string next = GetUpgradeText(d.upgradeType, each * (level + 1), d.affectType);
            // "Fish value +10% → +20%": the words the two share are said once.
            size_t same = 0;
            while (same < now.size() && same < next.size() && now[same] == next[same]) ++same;
            // Goes back from the first difference to the start of its word, so a number is not
            // split. "Fish value +10%" and "Fish value +20%" share 12 bytes; the last blank among
            // them is at 10, so cut is 11 and "+20%" is left. Without this, +10% and +15% would
            // leave "5%". Cutting after a blank also keeps UTF-8 characters whole.
            const size_t word = now.rfind(' ', same == 0 ? 0 : same - 1);
            // With no blank in the shared part the whole next text is repeated. Otherwise cut is
            // at most same, so substr stays in range.
            const size_t cut = word == std::string::npos || same == 0 ? 0 : word + 1;
            line += " → " + next.substr(cut);
        }
        if (!text.empty()) text += "\n";
        text += line;
    }
    return text;
}

}  // namespace ruvi
