#pragma once

#include "ui_kit/hud_widgets.h"

namespace ruvi {

class GameObject;
class PlayerState;
class WavePanel;

// Builds the wave panel under `parent` at `place` (about 720 x 190 canvas units): the row of four
// badges, the goal counter under it, and the boss display (boss badge, countdown bar, the
// boss-gone notice and the restart button wired to RestartBossWave). `playerState` must outlive
// the panel.
WavePanel& BuildWavePanel(GameObject& parent, const UiPlace& place, PlayerState& playerState);

}  // namespace ruvi
