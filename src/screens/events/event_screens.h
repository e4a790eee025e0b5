#pragma once

namespace ruvi {

struct ScreenContext;

// The event strip on the main screen, the quest tracker, and the screens that events open: the
// quest and reward screens.
void BuildEventScreens(const ScreenContext& context);

}  // namespace ruvi
