#pragma once

namespace ruvi {

struct ScreenContext;

// The lucky wheel, shown as "Wheel" of category "Ankor".
void BuildWheelScreens(const ScreenContext& context);

}  // namespace ruvi
