#pragma once

namespace ruvi {

struct FishConfig;

// What the rules need of a fish in the water. The scene's Fish component is one; the rules
// never learn more about it.
struct FishBody {
    virtual ~FishBody() = default;
    const FishConfig* fishConfig = nullptr;
    double lives = 0;
};

}  // namespace ruvi
