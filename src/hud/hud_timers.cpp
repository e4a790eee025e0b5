/*
 * Puts the four timer systems on one object without a parent. Each gets its player state inside
 * the creation callback, before its first update; GoldSystem, for one, asserts it there.
 */
#include "hud/hud_timers.h"

#include "hud/chest_system.h"
#include "hud/daily_system.h"
#include "hud/exp_system.h"
#include "hud/gold_system.h"
#include "platform/core/scene.h"

namespace ruvi {

GameObject& BuildTimers(Scene& scene, PlayerState& playerState) {
    return scene.CreateObject("Timers", nullptr, [&](GameObject& o) {
        o.AddComponent<ChestSystem>().playerState = &playerState;
        o.AddComponent<DailySystem>().playerState = &playerState;
        o.AddComponent<GoldSystem>().playerState = &playerState;
        o.AddComponent<ExpSystem>().playerState = &playerState;
    });
}

}  // namespace ruvi
