/*
 * Plays the complete fishing scene on a headless engine, from fish spawning by themselves to a
 * scripted pointer sweeping them up. It checks the fish positions and the drawn art first, then
 * that the swipes bring in money, and last that caught fish end up waiting in the pool. The seed
 * is fixed, and fish have so few lives that one hit is enough.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/camera.h"
#include "scene/fish.h"
#include "scene/fishing_scene.h"
#include "state/test_world.h"

namespace ruvi::test {
namespace {

// The whole fishing scene on the headless backend: real frames, drawing and the scripted pointer.
TEST(FishingSceneHeadlessTest, FishSwimInTheBandAndASwipeCatchesThemIntoTheBasket) {
    TestWorld rules([](GlobalConfig& config) {
        const char* arts[] = {"fish_01", "fish_02", "fish_03", "fish_04", "fish_05"};
        for (std::size_t i = 0; i < config.fishes.size(); ++i) config.fishes[i].art = arts[i % 5];
        for (auto& boss : config.bossFishes) boss.art = "boss_01";
        for (auto& fish : config.fishes) fish.fishConfig.lives = 0.5;  // one hit catches
    });
    // Like the rules above, declared before the engine so that it is destroyed after the scene
    // that refers to it.
    FishingAssets assets;
    HeadlessOptions options;
    options.artDirectory = std::string(RUVI_SOURCE_DIR) + "/assets/art";
    options.seed = 7;
    HeadlessBackend backend(options);
    Engine engine(backend);
    Scene& scene = engine.GetScene();
    BuildFishingScene(scene, rules.state, *rules.config, assets, backend.Random());

    // Gives the spawners time to put fish into the water; nothing is placed by hand here.
    engine.Run(9);
    ASSERT_FALSE(assets.fishSet.items.empty());
    for (const Fish* fish : assets.fishSet.items) {
        const Vec3 at = fish->GetTransform().Position();
        EXPECT_GE(at.y, rules.config->swimingBottomLine - 0.1f);
        EXPECT_LE(at.y, rules.config->swimingLine + 0.1f);
        EXPECT_LE(std::fabs(at.x), 10.0f);
    }
    // A set, because the same art may be drawn many times in a frame and only its presence
    // matters.
    std::set<std::string> drawn;
    for (const DrawSprite* sprite : engine.LastDrawList().All<DrawSprite>()) drawn.insert(sprite->art);
    for (const char* art : {"fish_01", "boat_1", "fisherman", "basket"}) EXPECT_TRUE(drawn.contains(art)) << art;

    // Sweep the whole band, bottom to top, in long strokes.
    const double money = rules.state.mainResource;
    // The strokes run from x = -6 to 6 at heights half a unit apart. The loop only scripts them;
    // they are played when the engine runs below.
    for (float y = rules.config->swimingBottomLine; y <= rules.config->swimingLine; y += 0.5f) {
        backend.Pointer().SwipeWorld({-6, y}, {6, y}, 3).Wait(1);
    }
    engine.Run(1);
    // A catch pays at once, so the money is checked before the fish have finished their flight.
    EXPECT_GT(rules.state.mainResource, money);
    engine.Run(2);  // the caught fish land in the basket and go back to the pool
    // The pool keeps a queue for each kind, so they are added up: which kinds were caught does not
    // matter.
    std::size_t waiting = 0;
    for (const auto& [kind, queue] : assets.fishPool.items) waiting += queue.size();
    EXPECT_GT(waiting, 0u);

    const auto shot = std::filesystem::temp_directory_path() / "ruvi_fishing_scene.png";
    EXPECT_TRUE(engine.SaveScreenshot(shot.string()));
}

}  // namespace
}  // namespace ruvi::test
