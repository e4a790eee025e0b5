#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/vec.h"
#include "platform/physics2d/collider_shape.h"

namespace ruvi {

// A 2D trigger collider. While it is enabled on an active object it takes part in the contact
// pass of the scene's ContactWorld: when it starts touching another collider, every enabled
// component on both objects gets OnTriggerEnter2D(other) once; staying in touch sends nothing
// until the two have parted. Switch it with SetEnabled; colliders of one object tree (an object
// and its descendants) never report each other, nor do colliders on layers the ContactWorld keeps
// apart (ContactWorld::SetLayersCollide).
class Collider2D : public Component {
public:
    // Shape centre relative to the object, in its local units.
    Vec2 offset;
    // 0 to ContactWorld::LAYER_COUNT - 1; may be changed at any time.
    int layer = 0;

    virtual ColliderShape WorldShape() const = 0;
    std::uint64_t Id() const { return id_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ContactWorld;
    // A circle that counts the path it moved along, or nullptr.
    virtual const class CircleCollider2D* ContinuousCircle() const { return nullptr; }

    std::uint64_t id_ = 0;
    // Its place in the ContactWorld (enabling_ 0: not in it): the list index, and the order in
    // which it was switched on.
    std::size_t slot_ = 0;
    std::uint64_t enabling_ = 0;
    // Where a continuous circle was at the last pass.
    Vec2 lastCentre_;
    bool hasLastCentre_ = false;
};

// A circle; `continuous` also counts the path the circle moved along since the last contact pass,
// so a fast swipe cannot pass through a fish between two frames.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool continuous = false;

    ColliderShape WorldShape() const override;
    // The world centre and radius now.
    Vec2 WorldCentre() const;
    float WorldRadius() const;

private:
    const CircleCollider2D* ContinuousCircle() const override { return continuous ? this : nullptr; }
};

// A box, turned with the object; `size` is the full width and height in local units.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    ColliderShape WorldShape() const override;
};

}  // namespace ruvi
