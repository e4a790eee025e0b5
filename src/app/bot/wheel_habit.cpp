#include "app/bot/wheel_habit.h"

#include "app/bot/reward_taps.h"
#include "app/game_session.h"
#include "hud/game_menu.h"
#include "hud/game_menu_layout.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "screens/common/claim_buttons.h"
#include "screens/common/popup_frame.h"
#include "screens/progress/roulette_menu.h"
#include "screens/settings/ankor_menu.h"

namespace ruvi {

bool WheelHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    const PlayerState& state = turn.session.State();
    const PopupFrame* top = reward_taps::Top(turn);
    const std::string bar = std::string("ScreensCanvas/") + AnkorMenu::ELEMENT_NAME;
    if (top != nullptr && top->name == AnkorMenu::ELEMENT_NAME) {
        GameObject* page = turn.session.GetScene().Find(bar + "/Panel/Body/Pages/" + AnkorMenu::pageNames[0]);
        const RouletteMenu* wheel = page != nullptr ? page->GetComponent<RouletteMenu>() : nullptr;
        if (wheel == nullptr || !page->ActiveInHierarchy()) return false;
        if (wheel->isSpeen) return true;  // watching the wheels stop
        const ClaimButtons* spin = wheel->spinButtons.Get();
        if (state.freeSpins > 0 && spin != nullptr && spin->claim && spin->claim->IsInteractable()) {
            return reward_taps::Tap(turn, &spin->claim->GetGameObject());
        }
        return reward_taps::TapPath(turn, bar + "/Panel/Close");
    }
    if (top != nullptr || state.freeSpins <= 0) return false;
    const GameMenu* menu = turn.session.GetHud().menu.Get();
    GameObject* button = menu != nullptr ? menu->ankorButton.Get() : nullptr;
    if (button == nullptr || !button->ActiveInHierarchy()) return false;
    return reward_taps::Tap(turn, button->Find("Face"));
}

}  // namespace ruvi
