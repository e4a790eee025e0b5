/*
 * Buys gold mode through the screens as a sequence kept in step_, with at most one tap planned per
 * call. From IDLE a timer starts the sequence; later calls tap the boosts tab, the buy button and
 * the close cross, each after the pointer has finished the previous gesture. A target that is
 * missing or inactive drops the sequence back to IDLE.
 */
#include "app/bot/boost_habit.h"

#include "app/game_session.h"
#include "app/ui_query.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

namespace {

const BoostConfig* GoldBoost(const GlobalConfig& config) {
    for (const BoostConfig& boost : config.boosts) {
        if (boost.boostType == BoostType::GOLD) return &boost;
    }
    return nullptr;
}

}  // namespace

bool BoostHabit::Act(BotTurn& turn) {
    sinceShopping_ += turn.dt;
    // While a tap plays out mid-sequence this claims the turn, which keeps later habits and the
    // swipes from planning over it; in IDLE the turn is left to them.
    if (!turn.pointer.Done()) return step_ != Step::IDLE;
    Scene& scene = turn.session.GetScene();
    const PlayerState& state = turn.session.State();
    const PopupStack* popups = PopupStack::Find(scene);
    const std::string bar = "ScreensCanvas/Amkor";
    auto tap = [&](const std::string& path, Step next) {
        GameObject* target = scene.Find(path);
        if (target == nullptr || !target->ActiveInHierarchy()) {
            step_ = Step::IDLE;
            return false;
        }
        turn.pointer.TapUi(*target).Wait(SETTLE_FRAMES);
        step_ = next;
        return true;
    };
    switch (step_) {
        case Step::IDLE: {
            if (sinceShopping_ < SHOPPING_INTERVAL) return false;
            // Reset before the checks, so a refused attempt also waits the full interval: with too
            // few pearls at 20 seconds, the next look comes at about 40.
            sinceShopping_ = 0;
            const BoostConfig* gold = GoldBoost(turn.session.Config());
            GameObject* face = ui_query::Find(scene, "AnkorButton/Face");
            if (gold == nullptr || state.gold || !state.HasPearlResource(gold->price) || face == nullptr ||
                (popups != nullptr && popups->AnyOpen())) {
                return false;
            }
            turn.pointer.TapUi(*face).Wait(SETTLE_FRAMES);
            step_ = Step::OPEN_BOOSTS;
            return true;
        }
        case Step::OPEN_BOOSTS:
            return tap(bar + "/Panel/Body/Tabs/Tab2", Step::BUY);
        case Step::BUY:
            return tap(bar + "/Panel/Body/Pages/Boost/boostGold/Buy", Step::CLOSE);
        case Step::CLOSE:
            tap(bar + "/Panel/Close", Step::IDLE);
            step_ = Step::IDLE;
            return true;
    }
    return false;
}

}  // namespace ruvi
