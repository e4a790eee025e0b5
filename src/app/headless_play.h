#pragma once

#include "app/command.h"

namespace ruvi {

struct PlayOptions;

// A game without a window: for the given game seconds (with the bot, a script, or a recording
// to replay), then the closing screenshot and the summary. Ctrl-C or SIGTERM stops it after the
// frame that is running, with the progress saved and the summary printed (exit code 128 + the
// signal's number).
int PlayHeadless(const CommandContext& context, const PlayOptions& options);

}  // namespace ruvi
