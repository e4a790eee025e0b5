#pragma once

namespace ruvi {

struct FishConfig;

// What the rules need of a fish in the water. The scene's Fish component is one; the rules
// never learn more about it.
struct FishBody {
    virtual ~FishBody() = default;
    const FishConfig* fishConfig = nullptr;
    double lives = 0;
    // The lives it came with, which its catch pays by: a fish that swims on into the next level
    // pays as the level it came from. 0 for a body the rules did not fill: it pays by its kind.
    double fullLives = 0;
};

}  // namespace ruvi
