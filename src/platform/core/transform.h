#pragma once

#include <cstdint>

#include "platform/core/affine2.h"
#include "platform/core/vec.h"

namespace ruvi {

class GameObject;

// Where a GameObject is: local position, rotation about z (degrees, counter-clockwise) and scale
// relative to its parent; a negative x scale mirrors the object and everything under it. World
// values are worked out through the parent chain when asked for and kept until this transform or
// one above it changes, so a tree that stands still costs a check up the chain, not a product.
// z is a depth (larger is farther) that adds up along the chain and is not rotated.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Changed();
    }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        Changed();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Changed();
    }

    Vec3 Position() const;
    // Position().z alone.
    float Depth() const { return World().z; }
    void SetPosition(Vec3 world);
    // Rotation in the world: the sum of the turns up the chain (mirroring lives in the scale).
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // Turns about the world z axis by the given degrees on top of the current rotation.
    void Rotate(float worldDegrees) { SetRotation(Rotation() + worldDegrees); }
    // The product of the scales up the chain (ignores rotation, like any lossy scale).
    Vec3 LossyScale() const;

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Changes whenever the world values may have: a renderer keeps what it worked out from them
    // while this stays the same.
    std::uint64_t WorldVersion() const { return World().version; }

private:
    friend class Scene;  // tells it when the object moves to another parent

    // The world values, each worked out from the parent's as the chain would give them.
    struct WorldValues {
        Affine2 matrix;
        float z = 0;
        float rotation = 0;
        Vec3 lossyScale{1, 1, 1};
        // Bumped each time they are worked out again; what the transforms below compare.
        std::uint64_t version = 0;
    };

    const Transform* ParentTransform() const;
    const WorldValues& World() const;
    void Changed() { worldCurrent_ = false; }

    GameObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    mutable WorldValues world_;
    // The parent's version when world_ was worked out.
    mutable std::uint64_t parentVersion_ = 0;
    mutable bool worldCurrent_ = false;
};

}  // namespace ruvi
