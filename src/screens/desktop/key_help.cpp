/*
 * Lays out the key help from the keys table, so a command added there gets its row here without a
 * change. Rows go down from the top of the body, and the panel's height follows their number.
 */
#include "screens/desktop/key_help.h"

#include "screens/common/screen_context.h"
#include "screens/desktop/desktop_controls.h"
#include "screens/desktop/key_table.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr float ROW_HEIGHT = 104;
constexpr float KEYS_WIDTH = 370;

}  // namespace

PopupFrame& BuildKeyHelp(const ScreenContext& context) {
    const auto commands = KeyCommands();
    // A fixed 190 units plus 104 for each row: five commands would give 190 + 5 * 104 = 710.
    const float height = 190 + ROW_HEIGHT * static_cast<float>(commands.size());
    PopupLook look;
    look.name = DesktopControls::KEY_HELP;
    look.titleKey = "Keys";
    look.size = {960, height};
    look.offset = {0, 0};
    const Popup popup = BuildPopup(context, look);
    float y = -10;
    for (const KeyCommand& command : commands) {
        GameObject& row = UiBox(popup.body, "Row", {{0.5f, 1}, {0, y}, {880, ROW_HEIGHT}});
        UiLabel(row, "Keys", {{0, 0.5f}, {0, 0}, {KEYS_WIDTH, ROW_HEIGHT}}, 44, TextAlignment::MiddleLeft,
                HudColors::SUN_YELLOW)
            .SetText(command.shownKeys);
        // The text gets what the keys leave of the 880 wide row, 880 - 370 = 510, and wraps when
        // it is longer.
        UiLocalizedLabel(row, command.textKey, {{1, 0.5f}, {0, 0}, {880 - KEYS_WIDTH, ROW_HEIGHT}}, 40,
                         TextAlignment::MiddleLeft)
            .wrap = true;
        y -= ROW_HEIGHT;
    }
    return popup.frame;
}

}  // namespace ruvi
