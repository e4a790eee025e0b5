// Gold mode, the time skip, the wheel and its bonuses, the social account, rating and the
// choice of tutorial step.
#include <algorithm>
#include <cassert>

#include "platform/services/remote_settings.h"
#include "platform/services/social_service.h"
#include "state/player_state.h"
#include "state/save_limits.h"

namespace ruvi {

namespace {

// Changes the player's state for rewards, boosts, social links and one-time flags, then saves it
// or tells observers. A wheel result enters through PayRoulette, which pays a resource, adds spins
// or starts a timed bonus through Grant. A bought boost enters through PurchaseBoost, which takes
// the pearls and then runs Gold, Time or a restart. Time and Spin change no fields themselves and
// leave the effect to their observers.
constexpr float TIME_SKIP_SECONDS = 7200;

// A running bonus is refreshed to its full time and never loses multiplier while it runs.
void Grant(bool& isOn, int& mult, float& time, int multiplier, float fullTime) {
    // A running x3 granted x2 stays x3 with its time refilled; once it is off, x2 replaces the
    // leftover 3.
    if (!isOn || multiplier > mult) mult = multiplier;
    isOn = true;
    time = fullTime;
}

}  // namespace

void PlayerState::Gold() {
    gold = true;
    // Always the full duration: buying again while it runs restarts it, never adds to it.
    goldTime = services.settings->GetFloat("gold_time_minutes", 2) * 60;
    // Read after the gold fields are set, so observers get the damage with gold mode on.
    const double value = GetDamage();
    damageObservers.Notify([&](IDamageResourceObserver& o) { o.OnDamageChange(value); });
}

void PlayerState::Time() {
    timeObservers.Notify([](ITimeObserver& o) { o.OnTime(TIME_SKIP_SECONDS); });
}

void PlayerState::Spin() {
    rouletteObservers.Notify([](IRouletteObserver& o) { o.OnSpin(); });
}

bool PlayerState::UseFreeSpin() {
    if (freeSpins <= 0) return false;
    freeSpins -= 1;
    SaveRoulette();
    return true;
}

// Returns the pearls won, for JACKPOT and PEARL only; the other kinds return 0 even though they
// pay. SPIN and JACKPOT ignore the multiplier.
int PlayerState::PayRoulette(RouletteReward kind, int multiplier) {
    // The jackpot grows before the prize is paid, so a jackpot win includes this spin's own step.
    jackpot += JACKPOT_STEP;
    SaveRoulette();
    switch (kind) {
        case RouletteReward::CRIT:
            GrantCritBonus(multiplier);
            return 0;
        case RouletteReward::FISH:
            GrantValueBonus(multiplier);
            return 0;
        case RouletteReward::MONEY:
            RewardMainResource(GetRewardOfTime(services.settings->GetFloat("roulette_reward_timelength", 500)) *
                               multiplier);
            return 0;
        case RouletteReward::SPIN:
            freeSpins += 2;
            SaveRoulette();
            return 0;
        case RouletteReward::JACKPOT: {
            // Copied before the reset below, because both the payment and the return value need
            // the old amount.
            const int won = jackpot;
            RewardPearlResource(won);
            jackpot = JACKPOT_STEP;
            SaveRoulette();
            return won;
        }
        case RouletteReward::PEARL:
            RewardPearlResource(3 * multiplier);
            return 3 * multiplier;
    }
    return 0;
}

bool PlayerState::PurchaseBoost(const BoostConfig& boost) {
    if (!HasPearlResource(boost.price)) return false;
    // The price and what the boost changes reach the disk as one commit.
    const CommitScope commit = SaveTogether();
    SpendPearlResource(boost.price);
    switch (boost.boostType) {
        case BoostType::RESTART:
            // GetExpNext() is read before expNext is cleared, and both are saved before
            // RestoreState() runs, so the restore follows the new values.
            exp += GetExpNext();
            expNext = 0;
            SaveState();
            RestoreState();
            break;
        case BoostType::TIME:
            Time();
            break;
        case BoostType::GOLD:
            Gold();
            break;
    }
    return true;
}

void PlayerState::DisconnectFacebook() {
    isFacebookConnected = false;
    SaveFacebook();
}

// True only for the call that sets the flag, which is saved before the caller hears of it.
bool PlayerState::BeginIntro() {
    if (tutorial.Intro) return false;
    tutorial.Intro = true;
    SaveTutorial();
    return true;
}

void PlayerState::ConnectFacebook() {
    isFacebookConnected = true;
    facebookObservers.Notify([](IFacebookObserver& o) { o.OnFacebookConnected(); });
    SaveFacebook();
}

void PlayerState::AddFriends(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        // Checked before each id, so a full list keeps its earlier friends and drops the rest.
        // Repeats within ids are also skipped, since each accepted id is searched for next time.
        if (facebookFriends.size() >= save_limits::MAX_FRIENDS) break;
        if (IsSocialId(id) && std::ranges::find(facebookFriends, id) == facebookFriends.end()) {
            facebookFriends.push_back(id);
        }
    }
    SaveFacebook();
}

void PlayerState::Rate() {
    isRate = true;
    SaveRate();
    rateObservers.Notify([](IRateObserver& o) { o.OnRate(); });
}

const TutorlConfig& PlayerState::GetTutorial() const {
    // Index 5 is never chosen; the content holds it all the same.
    size_t index = 4;
    // The later flags win over the early steps: with Team set the index is 6 even if Fish is not.
    // Otherwise the first unfinished early step is chosen, so Fish and Chest done without Upgrade
    // gives 2, and all four done gives 4.
    if (tutorial.Task) {
        index = 8;
    } else if (tutorial.Items) {
        index = 7;
    } else if (tutorial.Team) {
        index = 6;
    } else if (!tutorial.Fish) {
        index = 0;
    } else if (!tutorial.Chest) {
        index = 1;
    } else if (!tutorial.Upgrade) {
        index = 2;
    } else if (!tutorial.Boss) {
        index = 3;
    }
    // Index 8 needs at least nine tutorials in the content.
    assert(index < globalConfig->tutorials.size());
    return globalConfig->tutorials[index];
}

void PlayerState::GrantCritBonus(int multiplier) {
    Grant(isBonusCrit, bonusCritMult, bonusCritTime, multiplier,
          services.settings->GetFloat("bonus_crit_time", 900));
}

void PlayerState::GrantValueBonus(int multiplier) {
    Grant(isBonusValue, bonusValueMult, bonusValueTime, multiplier,
          services.settings->GetFloat("bonus_value_time", 7200));
}

}  // namespace ruvi
