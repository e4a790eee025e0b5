/*
 * Pushes SDL events into the queue, lets SdlBackend poll them and checks what arrives in the
 * scene's input. Poll starts a new input frame before each round, so a check sees only the presses
 * and wheel turns of its own events, while focus, minimising and held keys carry over. The last
 * two tests cover quitting and the window size kept between runs. Each test makes its own backend
 * after SetUp has set the drawing hints, and the backend goes before the fixture's folder and
 * scene do.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/core/window_control.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/stores/window_placement_file.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

// The window backend on SDL's offscreen driver (the tests ask for it), fed SDL's own events.
class SdlBackendInput : public ::testing::Test {
protected:
    // Software drawing, as the headless backend does: a GPU driver loaded for nothing only leaks.
    void SetUp() override {
        // Hints count when the window and renderer are created, so they are set here, before a
        // test makes its backend.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    SdlBackendOptions Options() const {
        SdlBackendOptions options;
        options.artDirectory = RUVI_SOURCE_DIR "/assets/art";
        // The file lies in the test's own folder, so no size from another test or from the
        // player's own game is read or overwritten.
        options.placementFile = folder / WindowPlacement::FILE_NAME;
        return options;
    }
    static void PushKey(Uint32 type, SDL_Scancode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        // Filled in as SDL does for a real key, from the scancode and the current layout.
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&e);
    }
    static void PushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }
    void Poll(SdlBackend& backend) {
        // Has to come before the polling; otherwise presses from an earlier case would still be
        // counted in the next.
        scene.GetInput().BeginFrame();
        backend.PollEvents(scene);
    }

    test::TempFolder folder;
    Scene scene;
};

TEST_F(SdlBackendInput, KeysArriveByMeaningWithAltAndWithoutRepeats) {
    SdlBackend backend(Options());
    const struct {
        SDL_Scancode code;
        Uint16 mod;
        Key key;
        bool alt;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, KMOD_NONE, Key::Escape, false},
        {SDL_SCANCODE_AC_BACK, KMOD_NONE, Key::Back, false},
        {SDL_SCANCODE_RETURN, KMOD_LALT, Key::Enter, true},
        {SDL_SCANCODE_KP_ENTER, KMOD_NONE, Key::Enter, false},
        {SDL_SCANCODE_SPACE, KMOD_NONE, Key::Space, false},
        {SDL_SCANCODE_P, KMOD_NONE, Key::P, false},
        {SDL_SCANCODE_M, KMOD_NONE, Key::M, false},
        {SDL_SCANCODE_F1, KMOD_NONE, Key::F1, false},
        {SDL_SCANCODE_F11, KMOD_NONE, Key::F11, false},
        {SDL_SCANCODE_F12, KMOD_NONE, Key::F12, false},
        {SDL_SCANCODE_SLASH, KMOD_LSHIFT, Key::Question, false},
    };
    for (const auto& c : cases) {
        PushKey(SDL_KEYDOWN, c.code, c.mod);
        PushKey(SDL_KEYDOWN, c.code, c.mod, 1);  // the key held: SDL repeats it
        Poll(backend);
        // Two key-down events were pushed, but the repeated one must not count. This is an ASSERT
        // because the next lines read the first element.
        ASSERT_EQ(scene.GetInput().KeyPresses().size(), 1u) << KeyName(c.key);
        EXPECT_EQ(scene.GetInput().KeyPresses()[0].key, c.key);
        EXPECT_EQ(scene.GetInput().KeyPresses()[0].alt, c.alt) << KeyName(c.key);
        PushKey(SDL_KEYUP, c.code, c.mod);
        Poll(backend);
        EXPECT_FALSE(scene.GetInput().KeyHeld(c.key)) << KeyName(c.key);
    }
    // The same key as in the last case, but without Shift, so it is a slash and not a question
    // mark.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_SLASH);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_Q);
    Poll(backend);
    EXPECT_TRUE(scene.GetInput().KeyPresses().empty()) << "keys the game has no use for";
}

TEST_F(SdlBackendInput, FocusAndMinimiseReachTheInput) {
    SdlBackend backend(Options());
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Poll(backend);
    EXPECT_FALSE(scene.GetInput().HasFocus());
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // Both events are handled in one poll, and being minimised doesn't take the regained focus
    // away.
    Poll(backend);
    EXPECT_TRUE(scene.GetInput().HasFocus());
    EXPECT_TRUE(scene.GetInput().IsMinimised());
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Poll(backend);
    EXPECT_FALSE(scene.GetInput().IsMinimised());
}

TEST_F(SdlBackendInput, WheelEventsArriveAsNotchesWithTheirFractions) {
    SdlBackend backend(Options());
    const struct {
        const char* name;
        float x, y;
        Uint32 direction;
        Uint32 which;
        Vec2 turn;
    } cases[] = {
        {"a notch towards the player", 0, -1, SDL_MOUSEWHEEL_NORMAL, 0, {0, -1}},
        {"a touchpad's fraction", 0.25f, 0.375f, SDL_MOUSEWHEEL_NORMAL, 0, {0.25f, 0.375f}},
        // The system's natural scrolling: its amounts are what every program there follows.
        {"flipped by the system", 0, 2, SDL_MOUSEWHEEL_FLIPPED, 0, {0, 2}},
        {"made up from a touch", 0, -1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = c.which;
        e.wheel.preciseX = c.x;
        e.wheel.preciseY = c.y;
        // The whole-number fields cut 0.25 and 0.375 down to 0, so the touchpad case passes only
        // if the backend reads the precise ones.
        e.wheel.x = static_cast<Sint32>(c.x);
        e.wheel.y = static_cast<Sint32>(c.y);
        e.wheel.direction = c.direction;
        SDL_PushEvent(&e);
        Poll(backend);
        // The turn starts from zero in each frame: the touch case expects none right after a turn
        // of 2.
        EXPECT_EQ(scene.GetInput().WheelTurn(), c.turn);
    }
}

TEST_F(SdlBackendInput, AQuitRequestEndsTheGameAfterItsFrame) {
    SdlBackend backend(Options());
    IWindowControl& window = backend.Window();
    // True means the game goes on. The request is made between two polls, and the second one
    // reports it.
    EXPECT_TRUE(backend.PollEvents(scene));
    window.RequestQuit();
    EXPECT_FALSE(backend.PollEvents(scene));
}

TEST_F(SdlBackendInput, TheWindowSizeIsKeptForTheNextRun) {
    {
        // An inner block, so that the first backend is destroyed, and the size is in the file,
        // before it is read below.
        SdlBackendOptions options = Options();
        options.width = 600;
        options.height = 1000;
        SdlBackend backend(options);
    }
    const auto kept = ReadWindowPlacement(folder / WindowPlacement::FILE_NAME);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->width, 600);
    EXPECT_EQ(kept->height, 1000);
    // These options name no size, so 600 x 1000 can only come from the file.
    SdlBackend again(Options());
    EXPECT_EQ(again.Renderer().PixelWidth(), 600);
    EXPECT_EQ(again.Renderer().PixelHeight(), 1000);
}

}  // namespace
}  // namespace ruvi
