#pragma once

#include <string>

#include "platform/core/handle.h"

namespace ruvi {

class GameMenu;
class GameObject;
class PlayerState;
class WavePanel;

// Template name of the reward text that pops up where a fish is caught.
inline constexpr const char* FISH_REWARD_TEMPLATE = "FishReward";

// What the app hands the HUD for its start-up duties.
struct HudStartup {
    std::string langs;           // the string table's JSON text
    std::string langsName;       // its file, for messages
    std::string systemLanguage;  // as the system writes it ("ru_RU.UTF-8")
    std::string langOverride;    // --lang; empty = by the system language
};

struct Hud {
    Handle<GameMenu> menu;
    Handle<WavePanel> wavePanel;
};

// Builds the main HUD into `canvas` (an object with a Canvas) for the 1080 x 1920 portrait
// canvas: a header band with the money (top left) and pearl (top right) counters, the wave panel
// at the top centre under them, the damage display at the left and the health of the fish hit
// last at the right, and the map, upgrade and quick-access buttons with their marks at the
// bottom. Registers the reward-text template and one background template per map. The HUD
// loads the string table when this returns and restores the state in its first frame, so build
// it after every other component that must see the first OnStateInit/OnLevelStart is active
// (or in the same frame). `playerState` must outlive the scene.
Hud BuildGameMenu(GameObject& canvas, PlayerState& playerState, const HudStartup& startup);

}  // namespace ruvi
