#include "sim/sim_water.h"

#include <algorithm>
#include <cmath>

#include "platform/services/random_source.h"
#include "scene/fish_direction_system.h"
#include "scene/fish_spawn_system.h"
#include "scene/fishing_scene.h"
#include "state/player_state.h"

namespace ruvi {

namespace {

// The bot leaves fish alone this close to the edge of the view.
constexpr float EDGE_MARGIN = 0.4f;
// Fish return to the pool beyond this distance from the middle.
constexpr float POOL_EDGE = 10;

float Reach() {
    return FishingLayout::ViewHalfWidth() - EDGE_MARGIN;
}

}  // namespace

SimWater::SimWater(PlayerState& state, IRandomSource& random) : state_(state), random_(random) {}

void SimWater::Step(double now, float dt) {
    spawnTimer_ += dt;
    while (spawnTimer_ > FishSpawnSystem::DEFAULT_DURATION) {
        SpawnFromWave(now);  // the left spawner
        SpawnFromWave(now);  // the right one
        spawnTimer_ -= FishSpawnSystem::DEFAULT_DURATION;
    }
    const WaveConfig& wave = state_.GetWave();
    if (wave.isBoss && !state_.isBossSpawned) {
        state_.isBossSpawned = true;
        state_.bossCurrentTime = state_.bossTime;
        ++bossSpawns_;
        Spawn(now, wave.GetGoalFish(*state_.globalConfig), true);
    }
    // The wave panel's boss clock.
    if (wave.isBoss && state_.bossCurrentTime > 0 && !state_.isLevelComplete) state_.bossCurrentTime -= dt;

    std::erase_if(fish_, [&](const std::unique_ptr<SimFish>& fish) {
        if (now < fish->goneAt) return false;
        if (state_.bossFish == fish.get()) state_.bossFish = nullptr;
        return true;
    });
}

void SimWater::SpawnFromWave(double now) {
    const WaveConfig& wave = state_.GetLevel(0).waves[static_cast<std::size_t>(state_.waveNumber)];
    const std::size_t n = std::min(wave.fishes.size(), wave.fishWeights.size());
    float sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += wave.fishWeights[i];
    const float r = random_.Range(0.0f, sum);
    const FishTemplate* choice = &state_.globalConfig->fishes[0];
    float total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        total += wave.fishWeights[i];
        if (r <= total) {
            choice = &state_.globalConfig->fishes[static_cast<std::size_t>(wave.fishes[i])];
            break;
        }
    }
    Spawn(now, *choice, false);
    state_.DetectFirstReach(choice->fishConfig);
}

void SimWater::Spawn(double now, const FishTemplate& kind, bool isBoss) {
    auto fish = std::make_unique<SimFish>();
    fish->fishConfig = &kind.fishConfig;
    fish->lives = state_.GetFishLives(kind.fishConfig);
    fish->isBoss = isBoss;
    float speed = random_.Range(1.0f, 2.0f) * kind.speed;
    if (isBoss) speed = state_.bossTime > 0 ? FishDirectionSystem::BOSS_CROSSING / state_.bossTime : 0.0f;
    const double start = FishingLayout::SpawnerX();
    if (speed <= 0) {
        fish->enterAt = fish->leaveAt = fish->goneAt = now;
    } else {
        fish->enterAt = now + (start - Reach()) / speed;
        fish->leaveAt = now + (start + Reach()) / speed;
        fish->goneAt = now + (start + POOL_EDGE) / speed;
    }
    if (isBoss) {
        // The boss escapes when its time runs out: it is out of reach from then on.
        fish->leaveAt = std::min(fish->leaveAt, now + state_.bossTime);
        state_.bossFish = fish.get();
    }
    fish_.push_back(std::move(fish));
}

bool SimWater::InReach(const SimFish& fish, double now) const {
    return now >= fish.enterAt && now < fish.leaveAt && fish.lives > 0;
}

SimFish* SimWater::Target(double now) {
    const FishConfig* goal = &state_.GetWave().GetGoalFish(*state_.globalConfig).fishConfig;
    SimFish* best = nullptr;
    double bestScore = 0;
    for (const auto& fish : fish_) {
        if (!InReach(*fish, now)) continue;
        // How far from the middle of its crossing the fish is, 0 to 0.5.
        const double along = (now - fish->enterAt) / (fish->leaveAt - fish->enterAt);
        const double score = std::abs(along - 0.5) + (fish->fishConfig == goal ? 0.0 : 10.0);
        if (best == nullptr || score < bestScore) {
            best = fish.get();
            bestScore = score;
        }
    }
    return best;
}

SimFish* SimWater::Other(double now, const SimFish* except) {
    for (const auto& fish : fish_) {
        if (fish.get() != except && InReach(*fish, now)) return fish.get();
    }
    return nullptr;
}

void SimWater::Hit(SimFish& fish) {
    state_.HitFish(fish);
    if (fish.lives > 0) return;
    // The HUD records the first catch of a kind, which brings its reputation.
    state_.DetectFirstCatch(*fish.fishConfig);
    if (state_.bossFish == &fish) state_.bossFish = nullptr;
    std::erase_if(fish_, [&](const std::unique_ptr<SimFish>& f) { return f.get() == &fish; });
}

void SimWater::RestartBossWave() {
    state_.bossCurrentTime = state_.bossTime;
    state_.isBossSpawned = false;
}

bool SimWater::BossInWater() const {
    return state_.bossFish != nullptr;
}

}  // namespace ruvi
