/*
 * Turns the fish kinds of the config into engine templates, so that a fish can be made by name
 * alone. RegisterFishTemplates walks both lists and hands each entry to RegisterFishTemplate,
 * whose build function ties the new Fish to its kind and to the shared live set. The kind is read
 * through a pointer when the build function runs; only its name is taken at registration.
 */
#include "scene/fish_template_factory.h"

#include "platform/core/scene.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sorting_group.h"
#include "scene/fish.h"
#include "scene/fish_set.h"
#include "scene/fishing_scene.h"
#include "scene/fitted_sprite.h"
#include "state/records/global_config.h"

namespace ruvi {

std::string FishTemplateName(const FishConfig& fishConfig) { return fishConfig.fishName; }

void RegisterFishTemplate(Scene& scene, const FishTemplate& fishTemplate, FishSet& fishSet) {
    // The build function keeps these raw pointers, so the kind and the set must stay at the same
    // address for as long as the template is in use.
    const FishTemplate* kind = &fishTemplate;
    FishSet* set = &fishSet;
    scene.RegisterTemplate(FishTemplateName(kind->fishConfig), [kind, set](GameObject& root) {
        Fish& fish = root.AddComponent<Fish>();
        fish.fishSet = set;
        fish.fishConfig = &kind->fishConfig;
        fish.speed = kind->speed;
        fish.lives = kind->fishConfig.lives;
        auto& collider = root.AddComponent<CircleCollider2D>();
        collider.radius = kind->colliderRadius;
        collider.layer = FishingLayout::FISH_LAYER;
        root.AddComponent<SortingGroup>();
        root.GetScene().CreateObject("Art", &root, [kind](GameObject& art) {
            // The art faces right; a template faces left, towards where fish from the right swim.
            art.GetTransform().SetLocalScale({-1, 1, 1});
            auto& sprite = art.AddComponent<FittedSprite>();
            sprite.art = kind->art;
            sprite.width = kind->size;
        });
    });
}

void RegisterFishTemplates(Scene& scene, const GlobalConfig& globalConfig, FishSet& fishSet) {
    for (const FishTemplate& kind : globalConfig.fishes) RegisterFishTemplate(scene, kind, fishSet);
    for (const FishTemplate& kind : globalConfig.bossFishes) RegisterFishTemplate(scene, kind, fishSet);
}

}  // namespace ruvi
