/*
 * Simulates particles in world space and draws them as circles or sprites. Emit appends particles
 * with a random velocity, life and size, Update ages, moves and removes them, and Draw reads what
 * is left. A released particle no longer follows the object, but changes to color, gravity and
 * growth still reach it in flight.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/services/random_source.h"

namespace ruvi {

float ParticleEmitter::Random(float min, float max) {
    if (auto* random = GetScene().FindService<IRandomSource>()) return random->Range(min, max);
    // The distribution requires min <= max, so a reversed range collapses to min.
    return std::uniform_real_distribution<float>(min, std::max(min, max))(fallback_);
}

void ParticleEmitter::Emit(int count) {
    const Vec2 origin = GetTransform().Position().Xy();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        const float angle = (directionDegrees + Random(-spreadDegrees / 2, spreadDegrees / 2)) * DEG_TO_RAD;
        const float speed = Random(speedMin, speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps Draw from dividing by a life of zero.
        p.life = std::max(Random(lifeMin, lifeMax), 0.01f);
        p.size = Random(sizeMin, sizeMax);
        particles_.push_back(p);
    }
}

void ParticleEmitter::Update(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
    }
    // What stays has age < life, so the fade factor 1 - t in Draw remains above 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleEmitter::Draw(const WorldDrawContext& context) {
    const float ppu = context.camera.PixelsPerUnit();
    for (const auto& p : particles_) {
        const float t = p.age / p.life;
        const Color c = color.WithAlpha(color.a * (1.0f - t));
        // With growth -0.5, a size of 0.2 is 0.1 after one second and 0 after two; the clamp holds
        // it there.
        const float diameter = std::max(p.size * (1.0f + growth * p.age), 0.0f) * ppu;
        const Vec2 centre = context.camera.WorldToScreenPoint({p.position, 0});
        if (art.empty()) {
            context.list.Add(DrawCircle{centre, diameter / 2, c});
        } else {
            DrawSprite s;
            s.art = art;
            s.centre = centre;
            s.size = {diameter, diameter};
            s.tint = c;
            context.list.Add(std::move(s));
        }
    }
}

}  // namespace ruvi
