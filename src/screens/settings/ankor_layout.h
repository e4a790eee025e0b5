#pragma once

namespace ruvi {

class AnkorMenu;
struct ScreenContext;

// Builds the quick-access bar and its five pages and wires the HUD's anchor button to open it on
// its first tab.
AnkorMenu& BuildAnkorMenu(const ScreenContext& context);

}  // namespace ruvi
