// The fishing loop's rules: one bubble hit, wave and level progress, both currencies,
// experience and the discovery of fish kinds.
#include <spdlog/spdlog.h>

#include <cmath>

#include "platform/services/random_source.h"
#include "platform/services/remote_settings.h"
#include "state/fish_body.h"
#include "state/player_state.h"

namespace ruvi {

void PlayerState::HitFish(FishBody& fish) {
    const float r = services.random->Range(0.0f, 1.0f);
    const float threshold = critChance * static_cast<float>(isBonusCrit ? bonusCritMult : 1);
    const bool isCrit = r < threshold;
    double hit = GetDamage();
    if (isCrit) hit *= critMultiply;
    fish.lives -= hit;
    if (isCrit) critObservers.Notify([&](ICritObserver& o) { o.OnCrit(fish); });

    if (fish.lives <= 0) {
        fish.lives = 0;
        RewardMainResourceFromFish(fish);
        const WaveConfig& wave = GetWave();
        const bool countsForWave = fish.fishConfig == &wave.GetGoalFish(*globalConfig).fishConfig && !isLevelComplete;
        if (countsForWave) {
            ++waveProgress;
            if (waveProgress == wave.goalCount && IsLastLevel()) {
                isLevelComplete = true;
                waveObservers.Notify([](IWaveObserver& o) { o.OnLevelComplete(); });
            }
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

void PlayerState::RewardMainResourceFromFish(FishBody& fish) {
    const double perLife = services.settings->GetFloat("reward_per_fish", 0.1f);
    const double valueBonus = isBonusValue ? bonusValueMult : 1;
    const double goldFactor = gold ? 5 : 1;  // the constant, not the "gold_damage" setting
    RewardMainResource(reward * (fish.fishConfig->lives * perLife) * valueBonus * goldFactor);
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
    const double perSecond = services.settings->GetFloat("reward_per_second", 1);
    return reward * perSecond * static_cast<double>(time);
}

void PlayerState::RewardExp(int minutes) {
    expNext += minutes * services.settings->GetInt("exp_per_minute", 1);
    SaveExp();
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
    SaveProgress();
    waveObservers.Notify([](IWaveObserver& o) { o.OnNextLevel(); });
    StartLevel();
}

void PlayerState::Ascend() {
    const int gathered = GetExpNext();
    levelNumber = 0;
    waveNumber = 0;
    waveProgress = 0;
    isLevelComplete = false;
    isBossSpawned = false;
    exp += gathered;
    expNext = 0;
    CalculateAll();
    SaveState();
    StartLevel();
}

void PlayerState::DetectFirstReach(const FishConfig& fishConfig) {
    const FishState old = GetFishState(fishConfig);
    if (old.isReached) return;
    fishStates.Set(&fishConfig, FishState{fishConfig.id, true, old.isCaptured});
    SaveFishState();
}

void PlayerState::DetectFirstCatch(const FishConfig& fishConfig) {
    const FishState old = GetFishState(fishConfig);
    if (old.isCaptured) return;
    fishStates.Set(&fishConfig, FishState{fishConfig.id, old.isReached, true});
    SaveFishState();
    CalculateReputation();
    reputationObservers.Notify([&](IReputationObserver& o) { o.OnReputation(fishConfig.reputation); });
}

FishState PlayerState::GetFishState(const FishConfig& fishConfig) const {
    const FishState* found = fishStates.Find(&fishConfig);
    return found != nullptr ? *found : FishState{};
}

}  // namespace ruvi
