/*
 * Plans the taps and drags with which habits work the popups and scroll lists. Tap first lets
 * Reveal check the object's place in its scroll view; if a drag is needed, that alone is planned
 * and the caller has to ask again on a later turn. Nothing here checks that the pointer is idle,
 * so callers must do that first.
 */
#include "app/bot/screen_taps.h"

#include <algorithm>
#include <cmath>

#include "app/bot/bot_habit.h"
#include "app/game_session.h"
#include "app/ui_query.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_geometry.h"
#include "screens/progress/upgrade_menu.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/popup_stack.h"
#include "ui_kit/tab_strip.h"

namespace ruvi::bot {

PopupFrame* TopPopup(GameSession& session) {
    const PopupStack* stack = PopupStack::Find(session.GetScene());
    PopupFrame* top = stack != nullptr ? stack->Top() : nullptr;
    // A top popup that is not open gives nullptr, not the popup beneath it.
    return top != nullptr && top->IsOpen() ? top : nullptr;
}

bool IsTop(GameSession& session, const std::string& name) {
    const PopupFrame* top = TopPopup(session);
    return top != nullptr && top->name == name;
}

bool CanTap(const Button* button) {
    return button != nullptr && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
}

GameObject* HudFace(GameSession& session, bool map) {
    return ui_query::Find(session.GetScene(), map ? "MapButton/Face" : "UpgradeButton/Face");
}

void Tap(BotTurn& turn, const GameObject& object, int settleFrames) {
    if (Reveal(turn, object)) return;
    turn.pointer.TapUi(object).Wait(settleFrames);
}

bool OpenUpgrades(BotTurn& turn, float& since, float interval) {
    if (since < interval) return false;
    GameObject* face = HudFace(turn.session, false);
    if (face == nullptr) return false;
    // Reset only once the button is found: while it is hidden the interval stays used up, and the
    // next call tries again.
    since = 0;
    Tap(turn, *face);
    return true;
}

UpgradeMenu* TopUpgradeMenu(GameSession& session) {
    return IsTop(session, UpgradeMenu::NAME) ? UpgradeMenu::instance : nullptr;
}

bool ShowUpgradeTab(BotTurn& turn, UpgradeMenu& menu, int tab) {
    // False means the tab is already active, so the caller can go on to its rows in the same turn.
    if (menu.ActiveTab() == tab) return false;
    Tap(turn, menu.tabs->Tab(tab)->GetGameObject());
    return true;
}

bool Reveal(BotTurn& turn, const GameObject& object) {
    const auto* scroll = object.GetComponentInParent<ScrollRect>();
    const auto* rect = object.GetComponent<RectTransform>();
    const auto* viewRect = scroll != nullptr ? scroll->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr || viewRect == nullptr) return false;
    const PixelRect view = ScreenRectOf(*viewRect);
    const PixelRect target = ScreenRectOf(*rect);
    // The drag along one axis, zero when the target fits or the axis doesn't scroll. With a view
    // from 100 sized 400 and a row from 600 sized 80, the centres give 300 - 640 = -340, clamped
    // to -320.
    const auto gap = [](float viewFrom, float viewSize, float from, float size, bool scrolls) {
        if (!scrolls || (from >= viewFrom && from + size <= viewFrom + viewSize)) return 0.0f;
        // The content follows the pointer; most of the view at most per drag.
        const float move = (viewFrom + viewSize / 2) - (from + size / 2);
        return std::clamp(move, -0.8f * viewSize, 0.8f * viewSize);
    };
    const Vec2 move{gap(view.x, view.width, target.x, target.width, scroll->horizontal),
                    gap(view.y, view.height, target.y, target.height, scroll->vertical)};
    if (move.x == 0 && move.y == 0) return false;
    // Laying the drag evenly about the view's middle keeps both ends inside it: a move of -320
    // runs from 460 to 140 in a view spanning 100 to 500.
    const Vec2 start = Vec2{view.x + view.width / 2, view.y + view.height / 2} - move * 0.5f;
    // Steps well past the drag threshold, so the first one already scrolls.
    const int steps = std::clamp(static_cast<int>(std::max(std::abs(move.x), std::abs(move.y)) / 30), 1, 20);
    // For that move 320 / 30 gives 10 steps of 32 each; the lower bound of 1 makes sure a move
    // shorter than 30 is still played.
    turn.pointer.Press(start).Wait(1);
    for (int i = 1; i <= steps; ++i)
        turn.pointer.Move(start + move * (static_cast<float>(i) / static_cast<float>(steps))).Wait(1);
    turn.pointer.Release().Wait(SETTLE_FRAMES / 4);
    return true;
}

}  // namespace ruvi::bot
