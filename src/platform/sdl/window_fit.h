#pragma once

namespace ruvi {

// A window's or a display's rectangle in desktop pixels.
struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool operator==(const WindowRect&) const = default;
};

// Room a window manager's title bar and frame take beyond the window's own size.
inline constexpr int WINDOW_FRAME_ALLOWANCE = 40;

// The window of `wanted` size (its place ignored) brought inside `usable`, a display's area
// without its panels: shrunk in proportion, but never below the minimum, when it is too large
// (the frame's allowance counted), and centred there.
WindowRect FitNewWindow(const WindowRect& usable, int wantedW, int wantedH, int minW, int minH);
// A kept place: its size fitted as above, then moved the least that puts it wholly inside
// `usable` (a place off the screen, or one that hung over its edge, is not kept as it was).
WindowRect FitKeptWindow(const WindowRect& usable, const WindowRect& kept, int minW, int minH);

}  // namespace ruvi
