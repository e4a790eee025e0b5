#pragma once

#include "ui_kit/kit_context.h"

namespace ruvi {

class AdsAnalyticsManager;
class EffectSpawner;
class IClock;
class IDeviceFacts;
class IPreferenceStore;
class IRandomSource;
class IRemoteSettings;
class ISocialService;
class PlayerState;
class SoundSwitch;
struct GlobalConfig;
struct Hud;

// What every screen may use, handed to each folder's Build...Screens call: the kit's parts
// (`canvas` is the popup canvas, drawn over the HUD) and the game's. Everything it points at
// outlives the scene. `hud` gives the HUD's buttons, which the screens they open wire up. `ads`
// is null only in tests without the facade.
struct ScreenContext : KitContext {
    const Hud& hud;
    PlayerState& state;
    const GlobalConfig& config;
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
