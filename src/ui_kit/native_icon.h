#pragma once

#include <string>

namespace ruvi {

class Image;

// Shows `sprite` on `image` at the sprite's native size; with a `box` above 0 the image is then
// scaled (keeping its proportions) so that its longer side spans `box` canvas units, which lets a
// fish picture of any size sit in a badge.
void ShowNativeIcon(Image& image, const std::string& sprite, float box);

}  // namespace ruvi
