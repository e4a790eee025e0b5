/*
 * Drives the input state by hand, as a window's event loop would. BeginFrame opens a frame and
 * clears what belongs to one frame only: new presses, wheel turn and the event list. Held keys
 * last across frames until a release or a loss of focus. Each call is also recorded as an event,
 * and applying those events to a fresh Input must lead to the same state.
 */
#include "platform/core/input.h"

#include <gtest/gtest.h>

namespace ruvi {
namespace {

TEST(Input, AKeyCountsAsPressedInItsFrameAndARepeatIsNoNewPress) {
    Input input;
    input.BeginFrame();
    input.PressKey(Key::P);
    input.PressKey(Key::P);  // the key still down: a repeat
    EXPECT_TRUE(input.KeyDown(Key::P));
    EXPECT_TRUE(input.KeyHeld(Key::P));
    EXPECT_EQ(input.KeyPresses().size(), 1u);
    input.BeginFrame();
    EXPECT_FALSE(input.KeyDown(Key::P));
    EXPECT_TRUE(input.KeyHeld(Key::P));
    input.ReleaseKey(Key::P);
    EXPECT_FALSE(input.KeyHeld(Key::P));
    // This is still the same frame; the release alone makes the next press count as new.
    input.PressKey(Key::P);
    EXPECT_TRUE(input.KeyDown(Key::P)) << "pressed again after its release";
}

TEST(Input, AltIsKeptWithThePressAndPressesKeepTheirOrder) {
    Input input;
    input.PressKey(Key::Enter, true);
    input.PressKey(Key::F1);
    // Guards the indexing below, which would read past the end if a press were missing.
    ASSERT_EQ(input.KeyPresses().size(), 2u);
    EXPECT_EQ(input.KeyPresses()[0].key, Key::Enter);
    EXPECT_TRUE(input.KeyPresses()[0].alt);
    EXPECT_EQ(input.KeyPresses()[1].key, Key::F1);
    EXPECT_FALSE(input.KeyPresses()[1].alt);
}

TEST(Input, LosingFocusLetsGoOfHeldKeys) {
    Input input;
    EXPECT_TRUE(input.HasFocus());
    input.PressKey(Key::Space);
    input.SetFocus(false);
    EXPECT_FALSE(input.HasFocus());
    EXPECT_FALSE(input.KeyHeld(Key::Space)) << "its release never comes while the window is away";
    input.SetMinimised(true);
    EXPECT_TRUE(input.IsMinimised());
}

TEST(Input, EveryEventOfTheFrameIsKeptInOrderAndReplaysToTheSameState) {
    Input live;
    live.BeginFrame();
    live.Press({10, 20});
    live.Move({30, 40});
    live.PressKey(Key::M);
    live.SetFocus(false);
    live.Release({30, 40});
    // A copy, since the list inside live is emptied by the next BeginFrame.
    const std::vector<InputEvent> events = live.Events();
    // Five calls give five events: the M key let go by the focus loss adds no event of its own. A
    // replay gets the same effect from the Focus event.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerPress);
    EXPECT_EQ(events[2].key, Key::M);
    EXPECT_EQ(events[3].kind, InputEvent::Kind::Focus);

    Input replayed;
    replayed.BeginFrame();
    // Order matters: the focus loss must come after the press of M to let go of it.
    for (const InputEvent& e : events) replayed.Apply(e);
    EXPECT_EQ(replayed.PointerDown(), live.PointerDown());
    EXPECT_EQ(replayed.PointerUp(), live.PointerUp());
    EXPECT_EQ(replayed.PointerPosition(), live.PointerPosition());
    EXPECT_EQ(replayed.KeyDown(Key::M), live.KeyDown(Key::M));
    EXPECT_EQ(replayed.HasFocus(), live.HasFocus());
    live.BeginFrame();
    EXPECT_TRUE(live.Events().empty());
}

TEST(Input, TheWheelAddsUpOverTheFrameAndStartsAgainAtTheNext) {
    Input input;
    input.BeginFrame();
    EXPECT_EQ(input.WheelTurn(), (Vec2{}));
    input.TurnWheel({0, -1});
    input.TurnWheel({0.25f, -0.5f});  // a touchpad's fractions
    // The sums are 0 + 0.25 and -1 - 0.5. These fractions are exact in binary, so comparing with
    // == is sound.
    EXPECT_EQ(input.WheelTurn(), (Vec2{0.25f, -1.5f}));
    ASSERT_EQ(input.Events().size(), 2u);
    // The turns are summed for the reader but stay two separate events, so a replay can add them
    // up again.
    EXPECT_EQ(input.Events()[1].kind, InputEvent::Kind::Wheel);
    EXPECT_FALSE(input.PointerDown()) << "a wheel is no press";
    input.BeginFrame();
    EXPECT_EQ(input.WheelTurn(), (Vec2{}));
}

TEST(Key, NamesReadBack) {
    for (Key key :
         {Key::Escape, Key::Back, Key::Enter, Key::Space, Key::P, Key::M, Key::F1, Key::F11, Key::F12, Key::Question}) {
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyFromName("escape"), std::nullopt) << "names are exact";
    EXPECT_EQ(KeyFromName("F13"), std::nullopt);
}

}  // namespace
}  // namespace ruvi
