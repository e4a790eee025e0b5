#include "platform/sdl/window_fit.h"

#include <algorithm>
#include <cmath>

namespace ruvi {

namespace {

// The size scaled down to the area, keeping its proportions, floored at the minimum.
void FitSize(const WindowRect& usable, int& w, int& h, int minW, int minH) {
    const int roomW = std::max(1, usable.w);
    const int roomH = std::max(1, usable.h - WINDOW_FRAME_ALLOWANCE);
    const double scale = std::min({1.0, static_cast<double>(roomW) / w, static_cast<double>(roomH) / h});
    w = std::max(minW, static_cast<int>(std::floor(w * scale)));
    h = std::max(minH, static_cast<int>(std::floor(h * scale)));
}

// The least move along one axis that keeps [at, at + size) inside [from, from + room); a window
// larger than the room keeps its start at the room's start.
int Inside(int at, int size, int from, int room) {
    return std::max(from, std::min(at, from + room - size));
}

}  // namespace

WindowRect FitNewWindow(const WindowRect& usable, int wantedW, int wantedH, int minW, int minH) {
    int w = std::max(wantedW, minW);
    int h = std::max(wantedH, minH);
    FitSize(usable, w, h, minW, minH);
    const int frameTop = WINDOW_FRAME_ALLOWANCE / 2;
    return {usable.x + std::max(0, (usable.w - w) / 2),
            usable.y + std::max(frameTop, (usable.h - h + frameTop) / 2), w, h};
}

WindowRect FitKeptWindow(const WindowRect& usable, const WindowRect& kept, int minW, int minH) {
    int w = std::max(kept.w, minW);
    int h = std::max(kept.h, minH);
    FitSize(usable, w, h, minW, minH);
    const int frameTop = WINDOW_FRAME_ALLOWANCE / 2;
    return {Inside(kept.x, w, usable.x, usable.w), Inside(kept.y, h, usable.y + frameTop, usable.h - frameTop), w, h};
}

}  // namespace ruvi
