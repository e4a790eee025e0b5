#pragma once

namespace ruvi {

class AdsAnalyticsManager;
class EffectSpawner;
class GameObject;
class IClock;
class IDeviceFacts;
class IPreferenceStore;
class IRandomSource;
class IRemoteSettings;
class ISocialService;
class NavigationService;
class PlayerState;
class Scene;
class SoundService;
class SoundSwitch;
struct GlobalConfig;
struct Hud;

// The UI category every popup of the game is shown and hidden in.
inline constexpr const char* FISHER_CATEGORY = "Fisher";

// What every screen may use, handed to each folder's Build...Screens call. Everything it points
// at outlives the scene. `canvas` is the popup canvas, drawn over the HUD; `hud` gives the HUD's
// buttons, which the screens they open wire up. `ads` is null only in tests without the facade.
struct ScreenContext {
    Scene& scene;
    GameObject& canvas;
    const Hud& hud;
    PlayerState& state;
    const GlobalConfig& config;
    NavigationService& navigation;
    SoundService& sound;
    IRandomSource& random;
    const IClock& clock;
    IPreferenceStore& preferences;
    const IRemoteSettings& settings;
    AdsAnalyticsManager* ads = nullptr;
    // The device (package id, store links) and the music and sound switches; null only in tests
    // that build screens without a whole game.
    IDeviceFacts* device = nullptr;
    SoundSwitch* sounds = nullptr;
    ISocialService* social = nullptr;
};

}  // namespace ruvi
