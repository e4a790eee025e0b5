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
// and its descendants) never report each other.
class Collider2D : public Component {
public:
    // Shape centre relative to the object, in its local units.
    Vec2 offset;

    virtual ColliderShape WorldShape() const = 0;
    std::uint64_t Id() const { return id_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ContactWorld;
    std::uint64_t id_ = 0;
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
};

// A box, turned with the object; `size` is the full width and height in local units.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    ColliderShape WorldShape() const override;
};

}  // namespace ruvi
