#pragma once

#include <optional>
#include <string>

#include "platform/core/vec.h"
#include "platform/render/renderer.h"

namespace ruvi {

// The underwater background of one map, drawn on the object the HUD slides. That object moves a
// long way per level (a 10-unit step) while the picture is only 1.5 view widths wide, so the
// picture follows it at a fraction `follow`: from the first level of its map, where it shows its
// right end, it pans one part per level towards its left end, and never further than its edge,
// so the view is always covered.
class BackgroundPicture : public Renderer {
public:
    std::string art;
    Vec2 size{1, 1};     // world units
    float centreY = 0;   // the picture's centre above the object, world units
    float follow = 0;    // picture movement per unit of the object's movement

    void Draw(const WorldDrawContext& context) override;

protected:
    void Start() override;

private:
    // Where the object stood at its first frame: the map's first level.
    std::optional<float> origin_;
};

}  // namespace ruvi
