/*
 * Builds the map pictures that the map screen loads by name. RegisterMapTemplates gives the scene
 * one builder per picture; BuildMap then lays out the picture, a hidden glow and the points. The
 * points start with their buttons off, and the map screen colours them and opens the way to the
 * next one.
 */
#include "screens/progress/map_item.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "state/records/global_config.h"
#include "ui_kit/hud_widgets.h"

namespace ruvi {

namespace {

// The pixel size of the art. A stop at (540, 960) lands on the picture's centre, and one at (0, 0)
// at (-367.2, 652.8) after scaling by 0.68.
constexpr Vec2 ART_SIZE{1080, 1920};
constexpr float POINT_SIDE = 64;
constexpr float GLOW_SIDE = 130;

void BuildMap(GameObject& root, const GlobalConfig& config, size_t map) {
    const Vec2 size{ART_SIZE.x * MAP_SCALE, ART_SIZE.y * MAP_SCALE};
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    auto& item = root.AddComponent<MapItem>();
    item.group = &root.AddComponent<CanvasGroup>();
    UiImage(root, "Picture", {{0.5f, 0.5f}, {0, 0}, size}, config.maps[map]);

    Image& glow = UiImage(root, "GlowPoint", {{0.5f, 0.5f}, {0, 0}, {GLOW_SIDE, GLOW_SIDE}}, "",
                          HudColors::SUN_YELLOW.WithAlpha(0.7f), GLOW_SIDE / 2);
    TweenFade(root.GetScene().Tweens(), glow, 0.2f, 0.7f).SetLoops(-1, true);
    item.glowPoint = &glow.GetGameObject();
    glow.GetGameObject().SetActive(false);

    // The conditional yields a copy, which the reference keeps alive to the end of the function. A
    // map without a list of stops gets no points.
    const std::vector<MapStop>& stops = map < config.mapStops.size() ? config.mapStops[map] : std::vector<MapStop>{};
    size_t stop = 0;
    // Stops are dealt out in level order: if levels 2 and 3 are the first on this map, they take
    // stops 0 and 1. The loop ends when either list runs out.
    for (size_t level = 0; level < config.levels.size() && stop < stops.size(); ++level) {
        if (config.levels[level].mapNumber != static_cast<int>(map)) continue;
        // Art pixels (y down, from the top left) into the picture's centre-based canvas units.
        const Vec2 at{(stops[stop].x - ART_SIZE.x / 2) * MAP_SCALE, (ART_SIZE.y / 2 - stops[stop].y) * MAP_SCALE};
        ++stop;
        Image& look = UiImage(root, "Point" + std::to_string(level), {{0.5f, 0.5f}, at, {POINT_SIDE, POINT_SIDE}}, "",
                              MapItem::NEXT_LOOK, POINT_SIDE / 2);
        look.raycastTarget = true;
        auto& point = look.GetGameObject().AddComponent<MapPoint>();
        point.levelNumber = static_cast<int>(level);
        point.image = &look;
        point.button = &look.GetGameObject().AddComponent<Button>();
        point.button->interactable = false;
        item.points.emplace_back(&point);
    }
}

}  // namespace

void RegisterMapTemplates(Scene& scene, const GlobalConfig& config) {
    for (size_t map = 0; map < config.maps.size(); ++map) {
        // The builder runs after this loop has ended, so it keeps the config's address and the map
        // number by value. The config has to outlive the registered templates.
        const GlobalConfig* content = &config;
        scene.RegisterTemplate(config.maps[map], [content, map](GameObject& root) { BuildMap(root, *content, map); });
    }
}

}  // namespace ruvi
