/*
 * Runs the HUD on top of the real fishing scene with the headless backend and looks at what was
 * drawn. Start() writes the wanted wave and quest counts into the in-memory save, then builds
 * engine, scene and HUD from them. The tests let game time pass, send pointer swipes or click a
 * button, and compare the texts and art names of the last draw list. Screenshots go to the
 * system's temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "hud/game_menu.h"
#include "hud/game_menu_layout.h"
#include "hud/shipped_content.h"
#include "hud/wave_panel.h"
#include "localization/localization.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/services/in_memory_remote_settings.h"
#include "platform/services/manual_clock.h"
#include "platform/stores/in_memory_preference_store.h"
#include "platform/stores/in_memory_save_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/button.h"
#include "scene/fish.h"
#include "scene/fishing_scene.h"
#include "state/player_state.h"
#include "state/util.h"

namespace ruvi::test {
namespace {

// The HUD over the real fishing scene on the headless backend, drawn offscreen.
class HudHeadlessTest : public ::testing::Test {
protected:
    // The language and the string cache are process-wide, so they are cleared here and again in
    // the destructor to keep tests from affecting one another.
    HudHeadlessTest() {
        Localization::Reset();
        Util::ClearCache();
        config = LoadShippedContent();
        options.artDirectory = RUVI_SOURCE_DIR "/assets/art";
        options.seed = 3;
    }
    ~HudHeadlessTest() override {
        // The engine goes first, so that no HUD object is left when the localization it shows is
        // reset.
        engine.reset();
        Localization::Reset();
        Util::ClearCache();
    }

    // The order is needed: the state draws from the backend's random source, so the backend comes
    // first, and the progress must be saved before the HUD is built, because its start restores
    // the save over the fields set here.
    void Start(int wave, int questsSolved = 0, int questsClaimed = 0) {
        backend = std::make_unique<HeadlessBackend>(options);
        state = std::make_unique<PlayerState>(
            *config, StateServices{&saveStore, &preferences, &settings, &backend->Random(), &clock});
        state->Init();
        state->waveNumber = wave;
        state->questsSolved = questsSolved;
        state->questsClaimed = questsClaimed;
        state->SaveProgress();
        state->SaveQuests();
        engine = std::make_unique<Engine>(*backend);
        Scene& scene = engine->GetScene();
        BuildFishingScene(scene, *state, *config, assets, backend->Random());
        GameObject& canvas = scene.CreateObject("HudCanvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>(); });
        hud = BuildGameMenu(canvas, *state, HudStartup{ShippedStringTable(), "localization.json", "en_US.UTF-8", ""});
    }

    // Covers the last drawn frame alone, and being a set it tells whether a text was drawn, not
    // how often.
    std::set<std::string> DrawnTexts() const {
        std::set<std::string> texts;
        for (const DrawText* text : engine->LastDrawList().All<DrawText>()) texts.insert(text->utf8);
        return texts;
    }
    std::set<std::string> DrawnArt() const {
        std::set<std::string> art;
        for (const DrawSprite* sprite : engine->LastDrawList().All<DrawSprite>()) art.insert(sprite->art);
        return art;
    }
    std::string Shot(const char* name) const { return (std::filesystem::temp_directory_path() / name).string(); }

    std::unique_ptr<GlobalConfig> config;
    InMemorySaveStore saveStore;
    InMemoryPreferenceStore preferences;
    InMemoryRemoteSettings settings;
    ManualClock clock;
    HeadlessOptions options;
    FishingAssets assets;
    std::unique_ptr<HeadlessBackend> backend;
    std::unique_ptr<PlayerState> state;
    std::unique_ptr<Engine> engine;
    Hud hud;
};

TEST_F(HudHeadlessTest, CountersWavePanelAndButtonsAreDrawnOverTheWater) {
    // Far enough in the quest chain for all three main buttons.
    Start(0, 9, 7);
    engine->Run(3);
    // A sweep through the band catches a few fish, so the health bar and a reward show.
    state->damage = 100;
    // Eight horizontal sweeps, one world unit apart from y -6 to 1, cross the water from x -4 to
    // 4.
    for (float y = -6; y <= 1; y += 1.0f) backend->Pointer().SwipeWorld({-4, y}, {4, y}, 4).Wait(1);
    engine->Run(0.4);
    const std::set<std::string> texts = DrawnTexts();
    EXPECT_TRUE(texts.contains(Util::MainResourceToString(state->mainResource)));
    EXPECT_TRUE(texts.contains("Bubble damage"));
    // Waves count from 0 in the state and from 1 on screen, so wave 0 reads "1".
    EXPECT_TRUE(texts.contains("1")) << "the current wave's number";
    const std::set<std::string> art = DrawnArt();
    for (const char* name : {"background_map1", "icon_money", "icon_pearl", "badge", "icon_damage", "bar_frame",
                             "icon_map", "icon_upgrade", "icon_settings"}) {
        EXPECT_TRUE(art.contains(name)) << name;
    }
    EXPECT_TRUE(engine->SaveScreenshot(Shot("ruvi_hud.png")));
}

TEST_F(HudHeadlessTest, TheBossWaveShowsItsCountdownAndTheRestartWhenTimeIsOut) {
    Start(3);
    engine->Run(2);
    // Two seconds into the wave 28 are left, which fits a countdown of 30 seconds.
    EXPECT_TRUE(DrawnTexts().contains("00:28"));
    EXPECT_TRUE(DrawnArt().contains("badge_boss"));
    EXPECT_TRUE(engine->SaveScreenshot(Shot("ruvi_hud_boss.png")));
    // Cuts the countdown to a twentieth of a second, so the half second that follows runs it out
    // without waiting for the full time.
    state->bossCurrentTime = 0.05f;
    engine->Run(0.5);
    EXPECT_TRUE(DrawnTexts().contains("The boss got away!"));
    EXPECT_TRUE(DrawnArt().contains("icon_restart"));
    EXPECT_TRUE(engine->SaveScreenshot(Shot("ruvi_hud_boss_gone.png")));

    // Counts bosses not yet caught among the fish the scene currently holds.
    auto bossesInWater = [this] {
        int count = 0;
        for (const Fish* fish : assets.fishSet.items) count += fish->fishConfig->isBoss && !fish->isCaught ? 1 : 0;
        return count;
    };
    engine->Run(3);
    // Must be zero before the click; otherwise the boss counted at the end could be the old one.
    ASSERT_EQ(bossesInWater(), 0) << "the boss escaped";
    hud.wavePanel->bossRestart->GetComponent<Button>()->Click();
    engine->Run(2.5);
    EXPECT_EQ(bossesInWater(), 1) << "restart brings a new boss";
}

}  // namespace
}  // namespace ruvi::test
