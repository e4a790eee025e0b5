#pragma once

namespace ruvi {

// The economy's rules that content may change. Each default keeps the game's original rule, so
// content without an "economy" object plays as before.
struct EconomyConfig {
    // Every fish's lives and pay grow by this factor each time the last level is passed; 1 makes
    // the level after the last one the first level again.
    double cycleGrowth = 1;
    // What banked experience adds to fish pay, per point of reputation and point of experience.
    double ascentRate = 0.01;
    // The home screen lets the player go home only once that multiplies fish pay at least this
    // much; 0 always lets.
    double ascentMinGain = 0;
    // Going home starts again at the first level of the cycle the run is in, rather than at the
    // very first level.
    bool ascentKeepsCycle = false;
    // Income over a span of time (money box, the wheel's money, the fishnet's price) counts this
    // many of the level's goal fish a second; 0 pays "reward_per_second" money a second instead.
    double incomeFishPerSecond = 0;
    // A boss has at least this many times the lives of its level's first goal fish, so every
    // boss stands up to the fish it guards; 0 leaves a boss its own lives.
    double bossLivesInGoalFish = 0;
    // Pearls for every boss caught.
    int bossPearls = 0;
    // The pearl chest opens only for a video; false offers its plain claim as well.
    bool pearlChestNeedsVideo = true;
    // The upgrade button's mark leaves out lines at their limit, which the screen no longer lists.
    bool markSkipsMaxedLines = false;
    // While the game is closed the fishnet fills, for at most this many hours, and the held chests'
    // countdowns run on the wall clock; 0 stops both while the game is closed.
    float awayHours = 0;
};

}  // namespace ruvi
