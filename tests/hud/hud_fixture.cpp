/*
 * Sets up the world the HUD tests share: shipped content, a player state on in-memory stores, and
 * a scene with camera and canvas. The constructor prepares all but the HUD itself, so a test can
 * still change or save state before Build adds the menu and Step starts it. Menu, Panel and
 * RewardCopies need Build first.
 */
#include "hud/hud_fixture.h"

#include "hud/shipped_content.h"
#include "localization/localization.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "scene/effect_spawner.h"
#include "scene/fishing_scene.h"
#include "services/ads_analytics_manager.h"
#include "state/util.h"

namespace ruvi::test {

HudFixture::HudFixture() {
    // These statics outlive a single test, so they are cleared before anything is built, or one
    // test's language, cached texts or ads manager would reach the next.
    Localization::Reset();
    Util::ClearCache();
    EffectSpawner::ResetStatics();
    AdsAnalyticsManager::instance = nullptr;
    config = LoadShippedContent();
    langs = ShippedStringTable();
    // The state refers to the config and the fixture's own stores, so the config must be loaded
    // first.
    state = std::make_unique<PlayerState>(*config, StateServices{&saveStore, &preferences, &settings, &random, &clock});
    state->Init();
    scene = std::make_unique<Scene>();
    ui.Attach(*scene);
    scene->CreateObject("MainCamera", nullptr, [](GameObject& object) {
        object.GetTransform().SetLocalPosition({0, FishingLayout::CAMERA_Y, -10});
        object.AddComponent<Camera>().orthographicSize = FishingLayout::CAMERA_SIZE;
    });
    canvas = &scene->CreateObject("Canvas", nullptr, [](GameObject& object) { object.AddComponent<Canvas>(); });
}

HudFixture::~HudFixture() {
    // The scene goes first, while the state and the services its components use are still there.
    scene.reset();
    Localization::Reset();
    Util::ClearCache();
}

void HudFixture::Build(const std::string& systemLanguage, const std::string& langOverride) {
    hud = BuildGameMenu(*canvas, *state, HudStartup{langs, "assets/localization.json", systemLanguage, langOverride});
}

void HudFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) scene->Step(dt);
}

TestFish& HudFixture::AddFish(const FishConfig& fishConfig, Vec3 at) {
    TestFish* made = nullptr;
    scene->CreateObject("Fish", nullptr, [&](GameObject& object) {
        object.GetTransform().SetLocalPosition(at);
        made = &object.AddComponent<TestFish>();
        // The fish keeps a pointer, so the caller's config must live as long as the fish is used.
        // The lives are copied, and later changes to the config do not heal or hurt it.
        made->fishConfig = &fishConfig;
        made->lives = fishConfig.lives;
    });
    return *made;
}

void HudFixture::SaveForStart() {
    state->SaveMainResource();
    state->SavePearlResource();
    state->SaveProgress();
    state->SaveQuests();
}

int HudFixture::RewardCopies() const {
    int count = 0;
    for (const GameObject* child : hud.menu->GetGameObject().Children()) {
        // A destroyed object can still be among the children, so the name alone would count texts
        // that are already gone.
        if (child->Name() == FISH_REWARD_TEMPLATE && !child->IsDestroyed()) ++count;
    }
    return count;
}

}  // namespace ruvi::test
