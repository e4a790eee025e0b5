#pragma once

namespace ruvi {

struct ScreenContext;

// What every screen stands on, made once before the screens: the popup stack (a scene service)
// and the notice board, drawn over every popup.
void BuildCommonScreens(const ScreenContext& context);

}  // namespace ruvi
