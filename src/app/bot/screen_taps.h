#pragma once

#include <string>

namespace ruvi {

class Button;
class GameObject;
class GameSession;
class PopupFrame;
class UpgradeMenu;
struct BotTurn;

// What the habits share to play the screens as a person: which popup is on top, whether a button
// can be tapped, and the tap itself, followed by a pause that lets the popup or the effect the tap
// starts play out before the next gesture.
namespace bot {

inline constexpr int SETTLE_FRAMES = 24;

// The popup on top, open and not on its way out; nullptr when none is.
PopupFrame* TopPopup(GameSession& session);
bool IsTop(GameSession& session, const std::string& name);
bool CanTap(const Button* button);
// The face of a HUD button (map, upgrade) while it is shown; nullptr otherwise.
GameObject* HudFace(GameSession& session, bool map);
// The upgrade screen as the shopping habits reach it: the HUD's upgrade button at most every
// `interval` seconds (`since` counts them; true when it was tapped), then the screen on top and
// the tab (true when the tab had to be tapped first).
bool OpenUpgrades(BotTurn& turn, float& since, float interval);
UpgradeMenu* TopUpgradeMenu(GameSession& session);
bool ShowUpgradeTab(BotTurn& turn, UpgradeMenu& menu, int tab);
// A row out of its list's view is dragged towards the middle first (Reveal); the habit asks again
// on a later turn and the tap lands then.
void Tap(BotTurn& turn, const GameObject& object, int settleFrames = SETTLE_FRAMES);
// When the object lies in a scroll view and not wholly inside it, plans one drag that brings it
// towards the middle and returns true; false when it can be tapped where it is.
bool Reveal(BotTurn& turn, const GameObject& object);

}  // namespace bot
}  // namespace ruvi
