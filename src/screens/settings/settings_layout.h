#pragma once

namespace ruvi {

class RateMenu;
class RateSystem;
class SettingsMenu;
struct ScreenContext;

// The settings popup (music, sound, language, analytics, the ads consent, and the way to the
// achievements), the rating popup, and the rate prompt that raises it.
SettingsMenu& BuildSettingsMenu(const ScreenContext& context);
RateMenu& BuildRateMenu(const ScreenContext& context, RateSystem& prompt);
RateSystem& BuildRateSystem(const ScreenContext& context);

}  // namespace ruvi
