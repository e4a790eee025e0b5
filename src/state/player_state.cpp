/*
 * Numbers the fish kinds and works out the current level, wave and cycle, and the lives a fish has
 * there. Init must run before fish ids or the static key tables are used.
 */
#include "state/player_state.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "state/fish_body.h"

namespace ruvi {

std::vector<std::string> PlayerState::fishStateCapturedNames;
std::vector<std::string> PlayerState::fishStateReachedNames;

PlayerState::PlayerState(GlobalConfig& config, StateServices stateServices)
    : globalConfig(&config), services(stateServices) {}

void PlayerState::AddWaveObserver(IWaveObserver* o) {
    waveObservers.Add(o);
    o->OnGoalProgress();
}

void PlayerState::Init() {
    const int fishCount = static_cast<int>(globalConfig->fishes.size());
    for (int i = 0; i < fishCount; ++i) globalConfig->fishes[static_cast<size_t>(i)].fishConfig.id = i;
    // Boss ids continue after the ordinary ones: with 10 fishes the first boss gets id 10, which
    // is also its index in the key tables.
    for (size_t j = 0; j < globalConfig->bossFishes.size(); ++j) {
        globalConfig->bossFishes[j].fishConfig.id = fishCount + static_cast<int>(j);
    }
    const size_t total = globalConfig->fishes.size() + globalConfig->bossFishes.size();
    fishStateCapturedNames.assign(total, {});
    fishStateReachedNames.assign(total, {});
    for (size_t k = 0; k < total; ++k) {
        fishStateCapturedNames[k] = "fc" + std::to_string(k);
        fishStateReachedNames[k] = "fr" + std::to_string(k);
    }
}

const LevelConfig& PlayerState::GetLevel(int offset) const {
    const int count = static_cast<int>(globalConfig->levels.size());
    assert(count > 0);
    // The second modulo lifts a negative remainder: with 5 levels, levelNumber 0 and offset -1
    // give -1, then 4.
    const int index = ((levelNumber + offset) % count + count) % count;
    return globalConfig->levels[static_cast<size_t>(index)];
}

const WaveConfig& PlayerState::GetWave() const {
    const LevelConfig& level = GetLevel(0);
    assert(waveNumber >= 0 && waveNumber < static_cast<int>(level.waves.size()));
    return level.waves[static_cast<size_t>(waveNumber)];
}

int PlayerState::GetCycle() const {
    const int count = static_cast<int>(globalConfig->levels.size());
    assert(count > 0);
    return std::max(levelNumber, 0) / count;
}

double PlayerState::GetFishLives(const FishConfig& fishConfig) const {
    const EconomyConfig& economy = globalConfig->economy;
    double lives = fishConfig.lives;
    // This sets a floor and never lowers a boss: at a factor of 10 and a goal fish of 30 lives, a
    // boss of 200 rises to 300 and one of 500 stays. A goal fish that is itself a boss sets no
    // floor.
    if (fishConfig.isBoss && economy.bossLivesInGoalFish > 0) {
        const FishConfig& goal = GetLevel(0).waves.front().GetGoalFish(*globalConfig).fishConfig;
        if (!goal.isBoss) lives = std::max(lives, economy.bossLivesInGoalFish * goal.lives);
    }
    // Growth compounds per cycle and applies after the floor: cycleGrowth 2 in cycle 2 multiplies
    // lives by 4.
    return economy.cycleGrowth == 1 ? lives : lives * std::pow(economy.cycleGrowth, GetCycle());
}

void PlayerState::FillLives(FishBody& fish) const {
    fish.lives = fish.fullLives = GetFishLives(*fish.fishConfig);
}

double PlayerState::GetFullLives(const FishBody& fish) const {
    return fish.fullLives > 0 ? fish.fullLives : GetFishLives(*fish.fishConfig);
}

bool PlayerState::IsLastLevel() const {
    return waveNumber + 1 == static_cast<int>(GetLevel(0).waves.size());
}

}  // namespace ruvi
