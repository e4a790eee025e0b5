#pragma once

namespace ruvi {

class PopupFrame;
struct ScreenContext;

// The key help popup ("Keys", F1 or ?): one row per line of the keys table, the keys on the
// left and what they do on the right, in the current language.
PopupFrame& BuildKeyHelp(const ScreenContext& context);

}  // namespace ruvi
