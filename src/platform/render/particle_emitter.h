#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace ruvi {

// Bursts of short-lived particles in world space (bubbles, puffs). Emit(n) releases n particles at
// the object's position; each flies off in a random direction within `spreadDegrees` around
// `directionDegrees`, slows under `gravity`, and fades out over its life. Random draws use the
// scene's IRandomSource service when there is one.
class ParticleEmitter : public Renderer {
public:
    std::string art;  // empty: filled circles
    float lifeMin = 0.5f, lifeMax = 1.0f;
    float speedMin = 0.5f, speedMax = 1.5f;
    float sizeMin = 0.1f, sizeMax = 0.2f;  // world units (diameter)
    float directionDegrees = 90;
    float spreadDegrees = 360;
    float gravity = 0;    // world units per second squared, along y
    float growth = 0;     // size change per second, as a fraction of the start size

    void Emit(int count);
    std::size_t AliveCount() const { return particles_.size(); }
    void Draw(const WorldDrawContext& context) override;

protected:
    void Update(float dt) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float size = 0.1f;
    };
    float Random(float min, float max);

    std::vector<Particle> particles_;
    std::minstd_rand fallback_{1};
};

}  // namespace ruvi
