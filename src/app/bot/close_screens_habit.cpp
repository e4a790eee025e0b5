/*
 * Counts how long the same popup has stayed on top while the pointer is idle, and plans a tap on
 * its cross once it may go. The count restarts when the top popup changes, even to none, so a
 * popup opened again starts from zero. Progress screens skip the wait, and the map is left open
 * while it moves.
 */
#include "app/bot/close_screens_habit.h"

#include <string>

#include "app/bot/screen_taps.h"
#include "app/game_session.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "screens/progress/home_menu.h"
#include "screens/progress/item_item_menu.h"
#include "screens/progress/map_menu.h"
#include "screens/progress/member_upgrade_menu.h"
#include "screens/progress/upgrade_menu.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

namespace {

bool IsProgressScreen(const std::string& name) {
    return name == UpgradeMenu::NAME || name == ItemItemMenu::NAME || name == MemberUpgradeMenu::NAME ||
           name == MapMenu::NAME || name == HomeMenu::NAME;
}

}  // namespace

bool CloseScreensHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    PopupFrame* top = bot::TopPopup(turn.session);
    if (top != idleTop_.Get()) {
        idleTop_ = top;
        idleFor_ = 0;
    }
    if (top == nullptr) return false;
    idleFor_ += turn.dt;
    if (top->name == MapMenu::NAME && MapMenu::instance != nullptr && MapMenu::instance->IsMoving()) return false;
    if (!IsProgressScreen(top->name) && idleFor_ < IDLE_SECONDS) return false;
    GameObject* close = top->panel ? top->panel->Find("Close") : nullptr;
    if (close == nullptr) return false;
    // Zeroed with the tap, so a popup that needs the wait and is still up afterwards gets another
    // full IDLE_SECONDS before the next try.
    idleFor_ = 0;
    bot::Tap(turn, *close);
    return true;
}

}  // namespace ruvi
