#pragma once

namespace ruvi {

class GameObject;
class NavigationService;
class Scene;
class SoundService;

// The UI category every popup of the game is shown and hidden in.
inline constexpr const char* FISHER_CATEGORY = "Fisher";

// What the widgets of the kit build with: the scene, the canvas popups go under, the navigation
// service they register with and the sound their buttons click with. Everything it points at
// outlives the scene. The screens' ScreenContext is one, with the game's parts besides.
struct KitContext {
    Scene& scene;
    GameObject& canvas;
    NavigationService& navigation;
    SoundService& sound;
};

}  // namespace ruvi
