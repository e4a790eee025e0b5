#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hud/game_menu.h"
#include "hud/game_menu_layout.h"
#include "hud/wave_panel.h"
#include "platform/core/scene.h"
#include "platform/services/in_memory_remote_settings.h"
#include "platform/services/manual_clock.h"
#include "platform/services/random_source.h"
#include "platform/stores/in_memory_preference_store.h"
#include "platform/stores/in_memory_save_store.h"
#include "platform/ui/ui_system.h"
#include "state/fish_body.h"
#include "state/player_state.h"
#include "state/records/global_config.h"

namespace ruvi::test {

// Every draw lands at the same fraction of its range; 0.99 keeps crits away at the shipped
// chances.
class FixedRandom final : public IRandomSource {
public:
    float fraction = 0.99f;
    float Range(float min, float max) override { return min + (max - min) * fraction; }
    int Range(int min, int /*maxExclusive*/) override { return min; }
};

// A fish in the water as the rules see it, on an object of the scene.
class TestFish final : public Component, public FishBody {};

// The shipped content and string table, in-memory stores, a scene with a UI system, the main
// camera of the fishing scene and one canvas. Build() makes the HUD; nothing has started until the
// first Step.
class HudFixture : public ::testing::Test {
protected:
    HudFixture();
    ~HudFixture() override;

    void Build(const std::string& systemLanguage = "en_US.UTF-8", const std::string& langOverride = "");
    // `frames` frame steps of `dt` game seconds.
    void Step(int frames = 1, float dt = 0.1f);
    TestFish& AddFish(const FishConfig& config, Vec3 at);
    GameMenu& Menu() { return *hud.menu; }
    WavePanel& Panel() { return *hud.wavePanel; }
    // Saves the state's current fields the way the game does, so the next start restores them.
    void SaveForStart();
    // Live reward texts under the HUD.
    int RewardCopies() const;

    std::unique_ptr<GlobalConfig> config;
    InMemorySaveStore saveStore;
    InMemoryPreferenceStore preferences;
    InMemoryRemoteSettings settings;
    FixedRandom random;
    ManualClock clock;
    std::unique_ptr<PlayerState> state;
    UiSystem ui;
    std::unique_ptr<Scene> scene;
    GameObject* canvas = nullptr;
    Hud hud;
    std::string langs;
};

}  // namespace ruvi::test
