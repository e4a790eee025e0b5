#pragma once

namespace ruvi {

struct ScreenContext;

// The quick-access bar with its pages (opened by the HUD's anchor button), the settings, rating
// and achievement screens, and the rate prompt.
void BuildSettingsScreens(const ScreenContext& context);

}  // namespace ruvi
