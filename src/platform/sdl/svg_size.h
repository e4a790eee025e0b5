#pragma once

#include <optional>
#include <string_view>

#include "platform/core/vec.h"

namespace ruvi {

// The size in pixels an SVG is drawn at by default, read from the width and height of its root
// element (plain numbers or "px"), or else from its viewBox; nothing when the opening of the file
// gives neither (other units, percentages, no <svg> element), and then the picture must be
// decoded to learn it. Reading the size this way spares decoding every picture once at its own
// size before it is drawn at another.
std::optional<Vec2> SvgSize(std::string_view fileStart);

}  // namespace ruvi
