#pragma once

#include "platform/core/handle.h"
#include "scene/fishing_assets.h"
#include "state/fishing_band.h"

namespace ruvi {

class Busket;
class Camera;
class EffectSpawner;
class FishBusketSystem;
class FishCatchSystem;
class FishDirectionSystem;
class FishSpawnSystem;
class Fisher;
class GameObject;
class IRandomSource;
class PlayerState;
class Scene;
struct GlobalConfig;

// What BuildFishingScene made, for the app and the HUD to wire further.
struct FishingScene {
    Handle<Camera> camera;
    Handle<FishSpawnSystem> leftSpawner;
    Handle<FishSpawnSystem> rightSpawner;
    Handle<FishDirectionSystem> steering;
    Handle<FishBusketSystem> basketPass;
    Handle<FishCatchSystem> catcher;
    Handle<Fisher> fisher;
    Handle<Busket> busket;
    Handle<EffectSpawner> effects;
    // The layer of the effects canvas that every effect is made under (canvas units).
    Handle<GameObject> effectRoot;
};

// World layout of the fishing scene.
struct FishingLayout {
    static constexpr float CAMERA_SIZE = FishingBand::CAMERA_SIZE;
    static constexpr float CAMERA_Y = -1;
    static constexpr int EFFECTS_CANVAS_ORDER = 100;
    // The collider layer of fish: fish never touch each other, only the catcher (layer 0).
    static constexpr int FISH_LAYER = 1;

    static constexpr float ViewHalfWidth() { return FishingBand::VIEW_HALF_WIDTH; }
    static constexpr float SpawnerX() { return FishingBand::SPAWNER_X; }
};

// Builds the fishing scene into `scene`: the camera over the swimming band and the water line,
// the fish, boat and chest templates, a spawner beyond each side of the view, the steering and
// basket passes, the catcher under the finger with its bubbles, trail and puff, the boat with the
// fisherman and the basket on the water line, and the effect spawner on an overlay canvas.
// The scene must already have its ContactWorld (and, for sound and the UI check, its sound service
// and UiSystem). `playerState`, `globalConfig`, `assets` and `random` must outlive the scene. A new
// scene starts a new run: its boat is replaced by the saved level's boat on the first frame.
FishingScene BuildFishingScene(Scene& scene, PlayerState& playerState, GlobalConfig& globalConfig,
                               FishingAssets& assets, IRandomSource& random);

}  // namespace ruvi
