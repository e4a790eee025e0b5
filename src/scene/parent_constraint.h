#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

// Makes its object follow another object's world position and rotation without being its child
// (a chest riding the fisherman's hook). One source; the weight blends from where the object
// stands (0) to the source (1). Follows in its own Update, so it should be created after the
// objects that move the source.
class ParentConstraint : public Component {
public:
    Handle<GameObject> source;
    float weight = 1;
    float rotationOffset = 0;  // degrees about z, on top of the source's rotation
    bool constraintActive = false;

protected:
    void Update(float dt) override;
};

}  // namespace ruvi
