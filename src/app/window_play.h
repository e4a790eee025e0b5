#pragma once

#include "app/command.h"

namespace ruvi {

struct PlayOptions;

// The game in a window until the player closes it, recorded or replaying a recording when the
// options ask for it. Without a display it says so and how to play headless instead.
int PlayInWindow(const CommandContext& context, const PlayOptions& options);

}  // namespace ruvi
