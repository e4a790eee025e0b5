/*
 * Registers one scene template per boat in the content, named by its index, so that Boat can
 * instantiate its successor by level. Each template builds a root with the Boat and its animator,
 * and a child that carries the art.
 */
#include "scene/boat_template_factory.h"

#include <fmt/format.h>

#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "scene/boat.h"
#include "scene/fitted_sprite.h"
#include "state/player_state.h"

namespace ruvi {

// Registration and Boat::SpawnActual both take the name from here, so they cannot drift apart;
// level 2 gives boat_level_2.
std::string BoatTemplateName(int boatLevel) { return fmt::format("boat_level_{}", boatLevel); }

void RegisterBoatTemplates(Scene& scene, PlayerState& playerState, IRandomSource& random) {
    const auto& boats = playerState.globalConfig->boats;
    for (std::size_t i = 0; i < boats.size(); ++i) {
        // The template keeps pointers, not copies, so the boat list must not be reallocated and
        // the state and random source must outlive the template.
        const BoatTemplate* boat = &boats[i];
        PlayerState* state = &playerState;
        IRandomSource* draws = &random;
        scene.RegisterTemplate(BoatTemplateName(static_cast<int>(i)), [boat, state, draws](GameObject& root) {
            root.GetTransform().SetLocalPosition({0, state->globalConfig->waterLine, 0});
            auto& component = root.AddComponent<Boat>();
            component.playerState = state;
            component.random = draws;
            auto& animator = root.AddComponent<Animator>();
            animator.AddState(AnimationClip::Idle("idle"));
            animator.AddState(AnimationClip::Squash("catch", 0.08f, 0.4f, "Art"));
            // The condition name has to match the one Boat passes to SetBool.
            animator.AddBoolTransition("catch", true, "catch");
            root.GetScene().CreateObject("Art", &root, [boat](GameObject& art) {
                auto& sprite = art.AddComponent<FittedSprite>();
                // The bottom of the art is the hull's water line.
                sprite.pivot = {0.5f, 0.1f};
                sprite.art = boat->art;
                sprite.width = boat->width;
            });
        });
    }
}

}  // namespace ruvi
