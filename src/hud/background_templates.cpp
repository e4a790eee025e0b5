#include "hud/background_templates.h"

#include <string>

#include "hud/background_tiles.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "scene/fishing_scene.h"
#include "state/records/global_config.h"

namespace ruvi {

namespace {

constexpr int TILE_COUNT = 3;

}  // namespace

void RegisterBackgroundTemplates(Scene& scene, const GlobalConfig& config) {
    const float height = 2 * FishingLayout::CAMERA_SIZE;
    const float width = height * BackgroundArt::WIDTH / BackgroundArt::HEIGHT;
    const float surfaceBelowCentre = height * (0.5f - BackgroundArt::SURFACE_FROM_TOP / BackgroundArt::HEIGHT);
    const float centreY = config.waterLine - surfaceBelowCentre;
    for (const std::string& art : config.backgrounds) {
        if (scene.HasTemplate(art)) continue;
        scene.RegisterTemplate(art, [&scene, art, width, height, centreY](GameObject& root) {
            auto& tiles = root.AddComponent<BackgroundTiles>();
            tiles.tileWidth = width;
            for (int i = 0; i < TILE_COUNT; ++i) {
                // The root stays at the origin (the HUD slides it along x); the pictures carry
                // the height of the water surface and the depth.
                GameObject& copy = scene.CreateObject("Picture" + std::to_string(i), &root);
                copy.GetTransform().SetLocalPosition({0, centreY, BackgroundArt::DEPTH});
                auto& sprite = copy.AddComponent<SpriteRenderer>();
                sprite.art = art;
                sprite.size = {width, height};
                sprite.sortingOrder = BackgroundArt::SORTING_ORDER;
                tiles.tiles.push_back(&sprite);
            }
        });
    }
}

}  // namespace ruvi
