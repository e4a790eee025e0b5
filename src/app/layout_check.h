#pragma once

#include <string>
#include <vector>

namespace ruvi {

class Scene;

// Looks over the UI on screen as a person would and names what is wrong, one line a fault
// ("ScreensCanvas/Map/Panel/Body/Sign: "В глубокие воды" runs out of its box"):
// - a text whose drawn lines run out of its rectangle or off the screen;
// - two buttons a tap can reach that overlap (so a tap may land on the other);
// - an open popup whose panel is not opaque, so what lies beneath shows through it.
// Texts and buttons count only where they are drawn (not faded out, not scrolled out of view).
std::vector<std::string> CheckLayout(Scene& scene);

}  // namespace ruvi
