#pragma once

#include <string>

namespace ruvi {

class GameObject;
class PopupFrame;
class PopupStack;
class ScriptedPointer;
struct BotTurn;

// Taps the reward habits share: the strip's button of an event kind, a UI object by path, and
// which popup is up and settled.
namespace reward_taps {

// Frames to let a popup play its opening before its buttons are tapped.
inline constexpr int OPENING_FRAMES = 20;

// The popup on top, or none (also when the stack is missing).
const PopupFrame* Top(BotTurn& turn);
// Taps `object` and waits for the popup it opens; false when there is none.
bool Tap(BotTurn& turn, const GameObject* object);
bool TapPath(BotTurn& turn, const std::string& path);
// Taps the strip's button whose face is named `face` ("Quest", "Fishnet", "Chest2"); false when
// the strip shows none.
bool TapEvent(BotTurn& turn, const std::string& face);

}  // namespace reward_taps

}  // namespace ruvi
