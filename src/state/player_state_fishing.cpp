// The fishing loop's rules: one bubble hit, wave and level progress, both currencies,
// experience and the discovery of fish kinds.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/services/random_source.h"
#include "platform/services/remote_settings.h"
#include "state/fish_body.h"
#include "state/player_state.h"

namespace ruvi {

// A kill pays before it counts: money first, then pearls for a boss, and only then the wave.
// Damage observers hear of each hit last, after wave changes have settled.
void PlayerState::HitFish(FishBody& fish) {
    const float r = services.random->Range(0.0f, 1.0f);
    // The bonus scales the chance, not the damage: critChance 0.1 with a bonusCritMult of 3 gives
    // a threshold of 0.3. At 0 no hit is a crit, because the comparison is strict.
    const float threshold = critChance * static_cast<float>(isBonusCrit ? bonusCritMult : 1);
    const bool isCrit = r < threshold;
    double hit = GetDamage();
    if (isCrit) hit *= critMultiply;
    fish.lives -= hit;
    if (isCrit) critObservers.Notify([&](ICritObserver& o) { o.OnCrit(fish); });

    if (fish.lives <= 0) {
        // Overkill is cut off here, so the observers below read 0 lives and not a negative number.
        fish.lives = 0;
        RewardMainResourceFromFish(fish);
        const int bossPearls = globalConfig->economy.bossPearls;
        if (bossPearls > 0 && fish.fishConfig->isBoss) RewardPearlResource(bossPearls);
        const WaveConfig& wave = GetWave();
        // Kinds are compared by address, so the fish must point at the record inside globalConfig;
        // a copy with the same id would not count.
        const bool countsForWave = fish.fishConfig == &wave.GetGoalFish(*globalConfig).fishConfig && !isLevelComplete;
        if (countsForWave) {
            ++waveProgress;
            // With a goalCount of 10, the tenth kill either completes the level, when
            // IsLastLevel() holds, or starts the next wave below. Setting the flag first is what
            // keeps the second branch from running as well.
            if (waveProgress == wave.goalCount && IsLastLevel()) {
                isLevelComplete = true;
                waveObservers.Notify([](IWaveObserver& o) { o.OnLevelComplete(); });
            }
            // Sent before the reset below, so observers can still read the full count, such as 10
            // of 10.
            waveObservers.Notify([](IWaveObserver& o) { o.OnGoalProgress(); });
            if (waveProgress >= wave.goalCount && !isLevelComplete) {
                isBossSpawned = false;
                ++waveNumber;
                waveProgress = 0;
                SaveProgress();
                waveObservers.Notify([](IWaveObserver& o) { o.OnNextWave(); });
            }
        }
    }
    // The damage stat, not this hit's damage: the HUD shows the player's strength.
    fishDamageObservers.Notify([&](IFishDamageObserver& o) { o.OnFishDamage(damage, fish); });
}

// A weighted draw over running totals. Weights 1 and 3 sum to 4: a draw of 0.5 picks the first
// fish, and one of 2.5 passes 1 and picks the second.
const FishTemplate& PlayerState::ChooseWaveFish(IRandomSource& random) const {
    const WaveConfig& wave = GetLevel(0).waves[static_cast<std::size_t>(waveNumber)];
    const std::size_t n = std::min(wave.fishes.size(), wave.fishWeights.size());
    float sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += wave.fishWeights[i];
    const float r = random.Range(0.0f, sum);
    float total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        total += wave.fishWeights[i];
        if (r <= total) return globalConfig->fishes[static_cast<std::size_t>(wave.fishes[i])];
    }
    // Reached when the wave lists no weighted fish, or when the draw lies above the last total.
    return globalConfig->fishes[0];
}

// Hands out the boss template once per flag reset and starts its clock at the full bossTime;
// otherwise the caller gets nullptr.
const FishTemplate* PlayerState::SpawnBossIfDue() {
    const WaveConfig& wave = GetWave();
    if (!wave.isBoss || isBossSpawned) return nullptr;
    isBossSpawned = true;
    bossCurrentTime = bossTime;
    return &wave.GetGoalFish(*globalConfig);
}

// The comparison matters: forgetting some other fish must not drop the pointer to the current
// boss.
void PlayerState::ForgetBossFish(const FishBody* fish) {
    if (bossFish == fish) bossFish = nullptr;
}

// True only on the call where time runs out: 0.05 left and a dt of 0.1 gives -0.05 and true, and
// the next call stops at the first check. The clock stands still while the level is complete.
bool PlayerState::RunBossClock(float dt) {
    if (bossCurrentTime <= 0 || isLevelComplete) return false;
    bossCurrentTime -= dt;
    return bossCurrentTime <= 0;
}

void PlayerState::RestartBossWave() {
    ResetBossClock();
    isBossSpawned = false;
}

// True only on the call that overfills the net. At 995 of 1000 with an income of 2, five seconds
// make 1005, which is cut to 1000 and reported. The negated comparisons also turn away NaN.
bool PlayerState::FillFishnet(float seconds) {
    if (!(netIncome > 0) || !(netValue < netMax)) return false;
    netValue += netIncome * seconds;
    if (netValue <= netMax) return false;
    netValue = netMax;
    return true;
}

double PlayerState::EmptyFishnet(double multiplier) {
    const double amount = netPrice * netValue * multiplier;
    netValue = 0;
    RewardMainResource(amount);
    return amount;
}

// Pays by the fish's full lives, since HitFish has already set the remaining ones to 0. With
// reward 3, 50 full lives at 0.1 each, a value bonus of 2 and gold, the sum is 3 * 5 * 2 * 5 =
// 150.
void PlayerState::RewardMainResourceFromFish(FishBody& fish) {
    const double perLife = services.settings->GetFloat("reward_per_fish", 0.1f);
    const double valueBonus = isBonusValue ? bonusValueMult : 1;
    const double goldFactor = gold ? 5 : 1;  // the constant, not the "gold_damage" setting
    RewardMainResource(reward * (GetFullLives(fish) * perLife) * valueBonus * goldFactor);
}

void PlayerState::RewardMainResource(double value) {
    // A reward below zero (a bad tuning value somewhere) would take money the player earned.
    if (!std::isfinite(value) || value < 0) {
        spdlog::warn("a money reward of {} is not an amount; nothing is paid", value);
        return;
    }
    mainResource += value;
    mainResourceObservers.Notify([&](IMainResourceObserver& o) { o.OnMainResourceChange(value); });
    SaveMainResource();
}

// The balance is not checked here; a caller compares the price first, as PurchaseUpgrade does.
// Observers receive the change as a negative amount.
void PlayerState::SpendMainResource(double value) {
    mainResource -= value;
    mainResourceObservers.Notify([&](IMainResourceObserver& o) { o.OnMainResourceChange(-value); });
    SaveMainResource();
}

void PlayerState::RewardPearlResource(int value) {
    pearlResource += value;
    pearlResourceObservers.Notify([&](IPearlResourceObserver& o) { o.OnPearlResourceChange(value); });
    SavePearlResource();
}

void PlayerState::SpendPearlResource(int value) {
    pearlResource -= value;
    pearlResourceObservers.Notify([&](IPearlResourceObserver& o) { o.OnPearlResourceChange(-value); });
    SavePearlResource();
    // Pearls are bought with real money: what they pay for is never left to the pacing of saves.
    services.saveStore->MustReachDisk();
}

double PlayerState::GetRewardOfTime(float time) const {
    const double levelIncome = GetLevelIncome();
    const double perSecond = levelIncome > 0 ? levelIncome : services.settings->GetFloat("reward_per_second", 1);
    return reward * perSecond * static_cast<double>(time);
}

// Zero means there is no level-based income, and callers then use their own fallback. Otherwise
// 0.5 fish per second with 20 lives at 0.1 each give 1. Using the first wave's goal fish keeps the
// figure steady while waves advance.
double PlayerState::GetLevelIncome() const {
    const double fishPerSecond = globalConfig->economy.incomeFishPerSecond;
    if (fishPerSecond <= 0) return 0;
    const FishConfig& goal = GetLevel(0).waves.front().GetGoalFish(*globalConfig).fishConfig;
    return fishPerSecond * GetFishLives(goal) * services.settings->GetFloat("reward_per_fish", 0.1f);
}

// Play time gathers in expNext, which does not raise rewards until Ascend moves it into exp.
void PlayerState::RewardExp(int minutes) {
    expNext += minutes * services.settings->GetInt("exp_per_minute", 1);
    SaveExp();
    NoteSeen();  // a minute of play: the game runs now
}

void PlayerState::StartLevel() {
    isBossSpawned = false;
    waveObservers.Notify([](IWaveObserver& o) { o.OnLevelStart(); });
}

void PlayerState::NextLevel() {
    ++levelNumber;
    if (bestLevel < levelNumber) bestLevel = levelNumber;
    isBossSpawned = false;
    isLevelComplete = false;
    waveNumber = 0;
    waveProgress = 0;
    CalculateNetPrice();  // the fishnet's price follows the level's fish
    SaveProgress();
    waveObservers.Notify([](IWaveObserver& o) { o.OnNextLevel(); });
    StartLevel();
}

void PlayerState::Ascend() {
    // Read before expNext is cleared; the amount already includes expMult.
    const int gathered = GetExpNext();
    const bool keepsCycle = globalConfig->economy.ascentKeepsCycle;
    // Keeping the cycle returns to its first level: cycle 2 with 10 levels gives level 20.
    // GetCycle() has to be read before levelNumber is overwritten.
    levelNumber = keepsCycle ? GetCycle() * static_cast<int>(globalConfig->levels.size()) : 0;
    waveNumber = 0;
    waveProgress = 0;
    isLevelComplete = false;
    isBossSpawned = false;
    exp += gathered;
    expNext = 0;
    // Must follow the changes to exp and levelNumber, because the reward depends on the first and
    // the net price on both.
    CalculateAll();
    SaveState();
    StartLevel();
}

void PlayerState::DetectFirstReach(const FishConfig& fishConfig) {
    const FishState old = GetFishState(fishConfig);
    if (old.isReached) return;
    // The whole record is replaced, so the captured flag has to be carried over from the old one.
    fishStates.Set(&fishConfig, FishState{fishConfig.id, true, old.isCaptured});
    SaveFishState();
}

void PlayerState::DetectFirstCatch(const FishConfig& fishConfig) {
    const FishState old = GetFishState(fishConfig);
    if (old.isCaptured) return;
    fishStates.Set(&fishConfig, FishState{fishConfig.id, old.isReached, true});
    SaveFishState();
    // Summed again before the notification, so observers that read the total find the new kind
    // included; the argument is only that kind's share.
    CalculateReputation();
    reputationObservers.Notify([&](IReputationObserver& o) { o.OnReputation(fishConfig.reputation); });
}

FishState PlayerState::GetFishState(const FishConfig& fishConfig) const {
    const FishState* found = fishStates.Find(&fishConfig);
    return found != nullptr ? *found : FishState{};
}

}  // namespace ruvi
