/*
 * Checks window placement through one table, in which a kept width of 0 sends the row to
 * FitNewWindow and any other width to FitKeptWindow, both with a minimum of 360 x 640.
 */
#include "platform/sdl/window_fit.h"

#include <gtest/gtest.h>

namespace ruvi {
namespace {

struct FitCase {
    const char* name;
    WindowRect usable;
    WindowRect kept;  // w == 0: a new window of 540 x 960
    WindowRect fitted;
};

TEST(WindowFit, TheWindowLiesWhollyOnTheUsableAreaOfItsDisplay) {
    // A height that does not fit is cut to 40 less than the usable one: 740 gives 700, and the
    // width 540 * 700 / 960 = 393.75 becomes 393. The minimum wins over the fit, so 640 stays on a
    // height of 480.
    const FitCase cases[] = {
        // 1366 x 768 with a 28-pixel panel: 540 x 960 shrinks in proportion, centred below the panel.
        {"a new window on a low screen", {0, 28, 1366, 740}, {}, {486, 58, 393, 700}},
        {"a new window with room", {0, 0, 1920, 1080}, {}, {690, 70, 540, 960}},
        {"never below the minimum", {0, 0, 800, 480}, {}, {220, 20, 360, 640}},
        {"a kept place below the screen comes up", {0, 0, 1920, 1080}, {100, 900, 540, 960}, {100, 120, 540, 960}},
        {"a kept place off to the left comes in", {0, 0, 1920, 1080}, {-400, 50, 540, 960}, {0, 50, 540, 960}},
        {"a kept size too tall is fitted", {0, 0, 1366, 768}, {10, 10, 540, 960}, {10, 20, 409, 728}},
        {"a good kept place stays", {1920, 0, 1920, 1080}, {2000, 40, 600, 1000}, {2000, 40, 600, 1000}},
    };
    for (const FitCase& c : cases) {
        const WindowRect got = c.kept.w == 0 ? FitNewWindow(c.usable, 540, 960, 360, 640)
                                            : FitKeptWindow(c.usable, c.kept, 360, 640);
        EXPECT_EQ(got, c.fitted) << c.name << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
}

}  // namespace
}  // namespace ruvi
