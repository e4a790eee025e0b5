#pragma once

#include "platform/core/affine2.h"
#include "platform/core/vec.h"

namespace ruvi {

class GameObject;

// Where a GameObject is: local position, rotation about z (degrees, counter-clockwise) and scale
// relative to its parent; a negative x scale mirrors the object and everything under it. World
// values are computed through the parent chain on demand. z is a depth (larger is farther) that
// adds up along the chain and is not rotated.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 Position() const;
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

private:
    const Transform* ParentTransform() const;

    GameObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace ruvi
