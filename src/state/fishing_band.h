#pragma once

namespace ruvi {

// The fishing band as the rules see it, in world units: the view the camera shows, where the
// two spawners stand beyond its edges, how often they bring fish and how far a boss swims.
struct FishingBand {
    static constexpr float CAMERA_SIZE = 8.5f;  // half the visible height
    // Half the visible width: the view keeps the canvas's portrait proportions (9:16).
    static constexpr float VIEW_HALF_WIDTH = CAMERA_SIZE * 9 / 16;
    // How far beyond the view's edge the spawners stand.
    static constexpr float SPAWN_MARGIN = 1.2f;
    static constexpr float SPAWNER_X = VIEW_HALF_WIDTH + SPAWN_MARGIN;
    // Each spawner brings a fish of the current wave this often (seconds).
    static constexpr float SPAWN_INTERVAL = 2;
    // World units a boss crosses during the boss time.
    static constexpr float BOSS_CROSSING = 12;
};

}  // namespace ruvi
