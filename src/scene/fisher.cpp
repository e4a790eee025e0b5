/*
 * Counts down to the fisherman's next pull and, when the limits allow, turns that pull into a
 * chest for the player. Update runs the timer and calls Pull, which restarts it, asks ChooseChest
 * for a kind and passes that to HangOnHook. The chest is added to the player state only when the
 * delayed call fires, so while it rides the hook it is not yet among the player's chests.
 */
#include "scene/fisher.h"

#include <algorithm>
#include <cassert>
#include <memory>

#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "platform/services/random_source.h"
#include "platform/services/remote_settings.h"
#include "scene/chest.h"
#include "scene/chest_template_factory.h"
#include "scene/parent_constraint.h"
#include "scene/scene_sound.h"
#include "state/player_state.h"

namespace ruvi {

void Fisher::Awake() { assert(playerState && random && "the scene builder wires the fisherman"); }

void Fisher::Update(float dt) {
    PlayerState& state = *playerState;
    // Reaching the tutorial quest replaces whatever wait is running with 15 s. The flag in the
    // player state makes this happen once; without it the timer would be reset each frame and
    // never run out.
    if (state.questsClaimed == TUTORIAL_QUEST && !state.tutorial.Tutorial5_Spawned) {
        state.tutorial.Tutorial5_Spawned = true;
        timer = FIRST_WAIT;
    }
    if (timer > 0 && state.questsClaimed >= 1) timer -= dt;
    if (timer > 0) return;
    if (state.questsClaimed == TUTORIAL_QUEST) {
        // While the player still has an Items chest, the tutorial pull is put off by another 15 s
        // instead of adding a second one.
        const bool tutorialChestWaiting = std::any_of(state.playerChests.begin(), state.playerChests.end(), [](const PlayerChestPtr& c) {
            return c && c->chestConfig != nullptr && c->chestConfig->type == ChestType::Items;
        });
        if (tutorialChestWaiting) {
            timer = FIRST_WAIT;
            return;
        }
    }
    Pull();
}

void Fisher::Pull() {
    PlayerState& state = *playerState;
    PlaySceneSound(GetScene(), "pull", 1, 1);
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("catch");
    // Set before the limit checks, so a pull that brings nothing also starts a full wait. With 2
    // chests and a sessionCount of 1 the factor is 1 + 1 + 1 = 3, which gives 186 to 555 s.
    timer = random->Range(WAIT_MIN, WAIT_MAX) * (1 + 0.5f * static_cast<float>(state.GetChestCount()) + static_cast<float>(sessionCount));
    if (state.GetChestCount() >= state.services.settings->GetInt("max_chests", DEFAULT_MAX_CHESTS)) return;
    const auto& chests = state.globalConfig->chests;
    if (chests.size() <= 3) return;  // content rules require the four chests; nothing to bring without them
    const ChestTemplate& chest = ChooseChest();
    const ChestConfig& kind = chest.chestConfig;
    // A maxChests of 0 means the kind has no limit of its own.
    if (kind.maxChests > 0 && state.GetChestCount(kind.type) >= kind.maxChests) return;
    HangOnHook(chest);
}

const ChestTemplate& Fisher::ChooseChest() const {
    const PlayerState& state = *playerState;
    const auto& chests = state.globalConfig->chests;
    if (state.questsClaimed < TUTORIAL_QUEST) return chests[0];
    if (state.questsClaimed == TUTORIAL_QUEST) return chests[3];
    return state.GetRandomChest();
}

void Fisher::HangOnHook(const ChestTemplate& chest) {
    Scene& scene = GetScene();
    GameObject* copy = scene.Instantiate(ChestTemplateName(chest.chestConfig));
    if (copy == nullptr) return;
    if (auto* constraint = copy->GetComponent<ParentConstraint>()) {
        constraint->source = hook;
        constraint->weight = 1;
        constraint->rotationOffset = 90;
        constraint->constraintActive = true;
    }
    // ParentConstraint leaves its object's z alone, so this is where the chest takes on the hook's
    // depth.
    if (GameObject* h = hook.Get()) copy->GetTransform().SetPosition(h->GetTransform().Position());
    Handle<GameObject> hanging(copy);
    PlayerState* state = playerState;
    IRandomSource* draws = random;
    // Tied to the chest copy: if the scene ends within the delay, the chest is lost with it.
    scene.Tweens().DelayedCall(ON_HOOK_TIME, [hanging, state, draws] {
        GameObject* caught = hanging.Get();
        if (caught == nullptr) return;
        const Chest* kind = caught->GetComponent<Chest>();
        if (kind != nullptr && kind->chestConfig != nullptr) {
            const ChestConfig& config = *kind->chestConfig;
            auto playerChest = std::make_shared<PlayerChest>();
            playerChest->chestConfig = &config;
            playerChest->time = config.openTime;
            const int count = draws->Range(config.min, config.max);
            // Up to and including the tutorial quest the contents are fixed: a count of 3 gives
            // item 0 three times.
            const bool randomItems = state->questsClaimed > TUTORIAL_QUEST;
            for (int i = 0; i < count; ++i) {
                playerChest->items.push_back(randomItems ? state->globalConfig->GetRandomItem(*draws) : 0);
            }
            state->AddChest(playerChest, true);
            state->SaveChests();
        }
        caught->GetScene().Destroy(*caught);
    }).SetLink(copy->LifeToken());
}

}  // namespace ruvi
