#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class SpriteRenderer;

// The underwater background repeated sideways, every other copy mirrored so that neighbouring
// edges always match: however far the levels of a map slide the background, the copies are kept
// around the camera and the view stays covered.
class BackgroundTiles : public Component {
public:
    // Copies of one picture, all of width `tileWidth` (world units); three are enough for a
    // picture wider than the view.
    std::vector<Handle<SpriteRenderer>> tiles;
    float tileWidth = 1;

    // Puts the copies around the main camera (x 0 when there is none).
    void Arrange();

protected:
    void Awake() override { Arrange(); }
    void Update(float /*dt*/) override { Arrange(); }
};

}  // namespace ruvi
