/*
 * Works out the size, height and panning rate of the map backgrounds and registers templates that
 * build a BackgroundPicture from them. The rate is derived from the step GameMenu slides the
 * object by, so that the last level of a map lands on the picture's far end.
 */
#include "hud/background_templates.h"

#include <algorithm>
#include <string>

#include "hud/background_picture.h"
#include "hud/game_menu.h"
#include "platform/core/scene.h"
#include "scene/fishing_scene.h"
#include "state/records/global_config.h"

namespace ruvi {

namespace {

int LevelsOnMap(const GlobalConfig& config, int map) {
    return static_cast<int>(std::count_if(config.levels.begin(), config.levels.end(),
                                          [map](const LevelConfig& level) { return level.mapNumber == map; }));
}

}  // namespace

void RegisterBackgroundTemplates(Scene& scene, const GlobalConfig& config) {
    const float height = 2 * FishingLayout::CAMERA_SIZE;
    const float width = height * BackgroundArt::WIDTH / BackgroundArt::HEIGHT;
    // The surface lies 270 of 1920 below the top, which is 0.359 of the height above the centre,
    // so the centre goes that far below the water line.
    const float centreY = config.waterLine - height * (0.5f - BackgroundArt::SURFACE_FROM_TOP / BackgroundArt::HEIGHT);
    // The game's view is always the portrait canvas, so this is the step the HUD slides by.
    const float step = GameMenu::BACKGROUND_STEP / GameMenu::AspectOffset(ScreenGeometry::REFERENCE_WIDTH /
                                                                         ScreenGeometry::REFERENCE_HEIGHT);
    const float slack = width / 2 - FishingLayout::ViewHalfWidth();
    for (size_t m = 0; m < config.backgrounds.size(); ++m) {
        const std::string& art = config.backgrounds[m];
        // Maps that share a picture share one template, with the panning rate of the first of
        // them.
        if (scene.HasTemplate(art)) continue;
        const int steps = LevelsOnMap(config, static_cast<int>(m)) - 1;
        // Five levels make four steps, each panning a quarter of the full travel of 2 * slack; a
        // single level has nothing to pan.
        const float follow = steps > 0 ? 2 * slack / (static_cast<float>(steps) * step) : 0.0f;
        scene.RegisterTemplate(art, [=](GameObject& root) {
            auto& picture = root.AddComponent<BackgroundPicture>();
            picture.art = art;
            picture.size = {width, height};
            picture.centreY = centreY;
            picture.follow = follow;
            picture.sortingOrder = BackgroundArt::SORTING_ORDER;
        });
    }
}

}  // namespace ruvi
