#pragma once

namespace ruvi {

struct ScreenContext;

// The chest detail and opening screens (one pair per opening-screen number the item chests of
// the content use) and the pearl chest screen.
void BuildChestScreens(const ScreenContext& context);

}  // namespace ruvi
