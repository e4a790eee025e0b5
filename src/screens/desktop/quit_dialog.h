#pragma once

namespace ruvi {

class IWindowControl;
class PopupFrame;
struct ScreenContext;

// The quit question ("Quit the game?"): Quit ends the game as closing the window does, Stay
// (or Escape, or a tap beside it) closes the question. Enter answers Quit (DesktopControls).
PopupFrame& BuildQuitDialog(const ScreenContext& context, IWindowControl& window);

}  // namespace ruvi
