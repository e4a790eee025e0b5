#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class Scene;
class ShadowText;
struct GlobalConfig;

// One point of a map picture: the level it stands for, as an index into the content's levels.
class MapPoint : public Component {
public:
    int levelNumber = 0;
    Handle<Image> image;
    Handle<Button> button;
};

// A map picture with its points in route order, one per level of the map, placed on the stops
// the art draws, and the glow put on the next point. The three looks of a point are colours of
// the ring drawn over the art's stop.
class MapItem : public Component {
public:
    static constexpr Color COMPLETE_LOOK = Color::Rgb(0x3B, 0xB2, 0x73);
    static constexpr Color CURRENT_LOOK = Color::Rgb(0xFF, 0xD2, 0x3F);
    static constexpr Color NEXT_LOOK = Color::Rgb(0x8D, 0x99, 0xAE);

    Handle<GameObject> glowPoint;
    Handle<CanvasGroup> group;
    std::vector<Handle<MapPoint>> points;
    Color completeLocationSprite = COMPLETE_LOOK;
    Color currentLocationSprite = CURRENT_LOOK;
    Color nextLocationSprite = NEXT_LOOK;
};

// The sign beside the next point: "GO TO", the next level's number and its waves.
class MapBillboard : public Component {
public:
    Handle<Image> back;
    Handle<ShadowText> title1;
    Handle<ShadowText> title2;
    Handle<ShadowText> waves;
};

// The size of a map picture on the map screen, canvas units, and the art's scale into it.
inline constexpr float MAP_SCALE = 0.68f;

// Registers one template per map picture of the content (named after its art), so the map screen
// loads a map by name. Points get the levels that lie on the map, in order, on the art's stops.
void RegisterMapTemplates(Scene& scene, const GlobalConfig& config);

}  // namespace ruvi
