#pragma once

namespace ruvi {

struct ScreenContext;

// The progress screens (map, upgrades, item, member, home, and the chest, wheel and shop screens
// that stand beside them), each registered with the navigation service, and the HUD buttons
// that open them.
void BuildProgressScreens(const ScreenContext& context);

}  // namespace ruvi
