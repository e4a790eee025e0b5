#pragma once

#include <string>

#include "platform/sdl/picture_decoder.h"

namespace ruvi {

inline constexpr int MAX_SVG_BANDS = 8;

// Rasterises an SVG at `width` pixels (the height follows its proportions) as SDL_image does,
// in ARGB8888: the renderers' own layout, in which blits and uploads take the fast paths. A big
// picture is cut into bands of rows decoded side by side (as many as BandsFor gives, at most
// `maxBands`), each through a copy of the SVG whose view box is moved down to that band: one
// background takes tens of milliseconds on one core. Only a plain root (`width` and `height`
// numbers, `viewBox="0 0 width height"`) is cut; any other is decoded whole. The bands'
// anti-aliased edges may differ from a whole decode by a few levels; the pixels are otherwise the
// same. Safe on any thread.
SurfacePtr RasteriseSvg(const std::string& svg, int width, int maxBands = MAX_SVG_BANDS);

// The bands worth cutting a picture of `width` x `height` pixels into on this machine.
int BandsFor(int width, int height);

}  // namespace ruvi
