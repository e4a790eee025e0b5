#include "sim/sim_water.h"

#include <algorithm>
#include <cmath>

#include "platform/services/random_source.h"
#include "state/fishing_band.h"
#include "state/player_state.h"

namespace ruvi {

namespace {

// The bot leaves fish alone this close to the edge of the view.
constexpr float EDGE_MARGIN = 0.4f;
// Fish return to the pool beyond this distance from the middle.
constexpr float POOL_EDGE = 10;
constexpr float REACH = FishingBand::VIEW_HALF_WIDTH - EDGE_MARGIN;

}  // namespace

SimWater::SimWater(PlayerState& state, IRandomSource& random) : state_(state), random_(random) {}

void SimWater::Step(double now, float dt) {
    spawnTimer_ += dt;
    while (spawnTimer_ > FishingBand::SPAWN_INTERVAL) {
        SpawnFromWave(now);  // the left spawner
        SpawnFromWave(now);  // the right one
        spawnTimer_ -= FishingBand::SPAWN_INTERVAL;
    }
    if (const FishTemplate* boss = state_.SpawnBossIfDue()) {
        ++bossSpawns_;
        Spawn(now, *boss, true);
    }
    // The wave panel's boss clock.
    if (state_.GetWave().isBoss) state_.RunBossClock(dt);

    std::erase_if(fish_, [&](const std::unique_ptr<SimFish>& fish) {
        if (now < fish->goneAt) return false;
        state_.ForgetBossFish(fish.get());
        return true;
    });
}

void SimWater::SpawnFromWave(double now) {
    const FishTemplate& choice = state_.ChooseWaveFish(random_);
    Spawn(now, choice, false);
    state_.DetectFirstReach(choice.fishConfig);
}

void SimWater::Spawn(double now, const FishTemplate& kind, bool isBoss) {
    auto fish = std::make_unique<SimFish>();
    fish->fishConfig = &kind.fishConfig;
    state_.FillLives(*fish);
    fish->isBoss = isBoss;
    float speed = random_.Range(1.0f, 2.0f) * kind.speed;
    if (isBoss) speed = state_.bossTime > 0 ? FishingBand::BOSS_CROSSING / state_.bossTime : 0.0f;
    const double start = FishingBand::SPAWNER_X;
    if (speed <= 0) {
        fish->enterAt = fish->leaveAt = fish->goneAt = now;
    } else {
        fish->enterAt = now + (start - REACH) / speed;
        fish->leaveAt = now + (start + REACH) / speed;
        fish->goneAt = now + (start + POOL_EDGE) / speed;
    }
    if (isBoss) {
        // The boss escapes when its time runs out: it is out of reach from then on.
        fish->leaveAt = std::min(fish->leaveAt, now + state_.bossTime);
        state_.SetBossFish(fish.get());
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
        // Goal fish score 0 to 0.5 and others 10 to 10.5, so a goal fish at the edge still beats
        // another in the middle.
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
    state_.ForgetBossFish(&fish);
    std::erase_if(fish_, [&](const std::unique_ptr<SimFish>& f) { return f.get() == &fish; });
}

void SimWater::RestartBossWave() {
    state_.RestartBossWave();
}

bool SimWater::BossInWater() const {
    return state_.bossFish != nullptr;
}

}  // namespace ruvi
