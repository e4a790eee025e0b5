#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/screen_geometry.h"

namespace ruvi {

class GameObject;
class Scene;

// What a script, the gallery and the layout check see of the UI on screen: objects found by
// name or path, their rectangles in the game view's reference units (x 0–1080 from the left,
// y 0–1920 from the top, as a script's points) and the texts they show. Only objects with a
// RectTransform that are active under an active canvas count as on screen.
namespace ui_query {

// A name ("Money Box") is any object of that name; a path ("PlayerEventItem/Quest") is an
// object whose own name and nearest parents' names end the path, so it may start at a root
// ("HudCanvas/Hud/Money") or anywhere below. The first on screen, depth first in drawing
// order; nullptr when none is.
GameObject* Find(const Scene& scene, const std::string& nameOrPath);
// The names from the root down, joined by '/'.
std::string PathOf(const GameObject& object);
// The box around the object's rectangle in reference units.
PixelRect RectOf(const GameObject& object);
// The object's own text, or else the first text shown below it; "" when there is none.
std::string TextOf(const GameObject& object);
// Every UI object on screen, depth first in drawing order.
std::vector<GameObject*> OnScreen(const Scene& scene);
// One line per object on screen: the path, the rectangle (x y width height) and its own text.
void PrintTree(const Scene& scene, std::ostream& out);

}  // namespace ui_query

}  // namespace ruvi
