#pragma once

#include <filesystem>

namespace ruvi {

class ScenePause;
class SoundSwitch;
struct ScreenContext;

// The desktop layer of the game: the keys (DesktopControls), the pause layer, the key help and
// the quit question. F12 screenshots go into `screenshotFolder`.
void BuildDesktopScreens(const ScreenContext& context, ScenePause& pause, SoundSwitch& soundSwitch,
                         const std::filesystem::path& screenshotFolder);

}  // namespace ruvi
