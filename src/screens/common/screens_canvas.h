#pragma once

namespace ruvi {

// The popups' canvas draws over the HUD and the catch effects' canvas is over it, so rewards fly
// over an open popup to the counters; the notice board and the video overlay are above both.
inline constexpr int SCREENS_SORTING_ORDER = 50;

}  // namespace ruvi
