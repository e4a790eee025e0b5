#pragma once

#include <memory>
#include <vector>

#include "state/fish_body.h"

namespace ruvi {

class IRandomSource;
class PlayerState;
struct FishTemplate;

// A fish in the simulated water: when it comes within the player's reach and when it leaves it.
struct SimFish : FishBody {
    double enterAt = 0;
    double leaveAt = 0;
    // The boss leaves the water (and frees the boss place) only at this time.
    double goneAt = 0;
    bool isBoss = false;
};

// The fishing band without positions: the two spawners bring fish of the current wave every
// spawn interval, each fish is within reach for as long as its drawn speed takes to cross the
// view, and a boss wave's boss swims for the boss time and escapes when it runs out. The draws
// and the boss bookkeeping follow the scene's spawner, steering and wave panel.
class SimWater {
public:
    SimWater(PlayerState& state, IRandomSource& random);

    // Advances the water to `now` (seconds of play, after `dt` more).
    void Step(double now, float dt);
    // The fish the bot would swipe at: goal fish first, then the one nearest the middle; null
    // when none is in reach.
    SimFish* Target(double now);
    // Another fish in reach besides `except`, for swipes that touch two; null when none.
    SimFish* Other(double now, const SimFish* except);
    // One bubble hit through the real rules; a caught fish leaves the water.
    void Hit(SimFish& fish);
    // The player's restart button after an escape.
    void RestartBossWave();
    std::size_t Count() const { return fish_.size(); }
    // Bosses brought so far: each is one try at its wave.
    int BossSpawns() const { return bossSpawns_; }
    // Whether an escaped boss still swims: the retry waits for it to leave.
    bool BossInWater() const;

private:
    void Spawn(double now, const FishTemplate& kind, bool isBoss);
    void SpawnFromWave(double now);
    bool InReach(const SimFish& fish, double now) const;

    PlayerState& state_;
    IRandomSource& random_;
    std::vector<std::unique_ptr<SimFish>> fish_;
    float spawnTimer_ = 0;
    int bossSpawns_ = 0;
};

}  // namespace ruvi
