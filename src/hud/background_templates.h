#pragma once

namespace ruvi {

class Scene;
struct GlobalConfig;

// The background picture's proportions and where its water surface lies (ART: 1620 x 1920,
// surface 270 from the top).
struct BackgroundArt {
    static constexpr float WIDTH = 1620;
    static constexpr float HEIGHT = 1920;
    static constexpr float SURFACE_FROM_TOP = 270;
    // Drawn behind everything else of the world.
    static constexpr int SORTING_ORDER = -100;
};

// Registers one template per name of `config.backgrounds` (each the picture of that name): an
// object at the origin with a BackgroundPicture at the view's full height, 1.5 view widths wide,
// its water surface on the water line, panning across the levels of its map. `config` must
// outlive the scene.
void RegisterBackgroundTemplates(Scene& scene, const GlobalConfig& config);

}  // namespace ruvi
