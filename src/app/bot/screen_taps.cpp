#include "app/bot/screen_taps.h"

#include "app/bot/bot_habit.h"
#include "app/game_session.h"
#include "hud/game_menu.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "screens/common/popup_frame.h"
#include "screens/common/popup_stack.h"

namespace ruvi::bot {

PopupFrame* TopPopup(GameSession& session) {
    const PopupStack* stack = PopupStack::Find(session.GetScene());
    PopupFrame* top = stack != nullptr ? stack->Top() : nullptr;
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
    GameMenu* menu = session.GetHud().menu.Get();
    if (menu == nullptr) return nullptr;
    GameObject* root = map ? menu->mapButton.Get() : menu->upgradeButton.Get();
    if (root == nullptr || !root->ActiveInHierarchy()) return nullptr;
    return root->Find("Face");
}

void Tap(BotTurn& turn, const GameObject& object, int settleFrames) {
    turn.pointer.TapUi(object).Wait(settleFrames);
}

}  // namespace ruvi::bot
