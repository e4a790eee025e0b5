#pragma once

#include "platform/stores/preference_store.h"

namespace ruvi {

// Puts pending preference writes on disk when there are any. Only the money save flushes by
// itself; everything else (level, wave, fish flags, gold mode) would wait for it. The frame loop
// calls this at the end of every frame, and code that runs the rules without a frame loop (the
// command-line tools, tests that simulate a run) calls it after each step, so a change is handed
// to the folder within one frame (which may pace its writes, see StoreFolder::PaceWrites).
inline void FlushPreferencesIfDirty(IPreferenceStore& preferences) {
    if (preferences.IsDirty()) preferences.Flush();
}

}  // namespace ruvi
