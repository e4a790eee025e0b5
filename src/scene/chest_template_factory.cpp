#include "scene/chest_template_factory.h"

#include <fmt/format.h>

#include "platform/core/scene.h"
#include "scene/chest.h"
#include "scene/fitted_sprite.h"
#include "scene/parent_constraint.h"
#include "state/records/global_config.h"

namespace ruvi {

namespace {

constexpr float CHEST_WIDTH = 0.9f;
// The hook turns the chest by this much; the art turns back so the chest hangs upright.
constexpr float HOOK_TURN = 90;

}  // namespace

std::string ChestTemplateName(const ChestConfig& chestConfig) { return fmt::format("chest_kind_{}", chestConfig.id); }

void RegisterChestTemplates(Scene& scene, const GlobalConfig& globalConfig) {
    for (const ChestTemplate& kind : globalConfig.chests) {
        const ChestTemplate* chest = &kind;
        scene.RegisterTemplate(ChestTemplateName(kind.chestConfig), [chest](GameObject& root) {
            root.AddComponent<Chest>().chestConfig = &chest->chestConfig;
            root.AddComponent<ParentConstraint>();
            root.GetScene().CreateObject("Art", &root, [chest](GameObject& art) {
                // Local -x is world down once the root carries the hook's quarter turn.
                art.GetTransform().SetLocalPosition({-CHEST_WIDTH * 0.45f, 0, 0});
                art.GetTransform().SetLocalRotation(-HOOK_TURN);
                auto& sprite = art.AddComponent<FittedSprite>();
                sprite.art = chest->art;
                sprite.width = CHEST_WIDTH;
            });
        });
    }
}

}  // namespace ruvi
