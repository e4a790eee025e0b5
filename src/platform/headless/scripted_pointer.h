#pragma once

#include <deque>

#include "platform/core/key.h"
#include "platform/core/vec.h"

namespace ruvi {

class GameObject;
class Scene;

// A pointer (and keyboard and window) driven by a script instead of a hand, for headless runs
// and tests. Steps run in order at the start of frames: everything up to a Wait happens in one
// frame, Wait(n) lets n frames pass. Positions are window pixels, or world units through the main
// camera at the moment the step runs.
//   pointer.PressWorld({0, -2}).Wait(1).MoveWorld({3, -2}).Wait(1).Release();
//   pointer.KeyTap(Key::P).Focus(false);
//   pointer.Wheel({270, 600}, {0, -3});  // three notches down the list under that point
class ScriptedPointer {
public:
    ScriptedPointer& Press(Vec2 screen);
    ScriptedPointer& PressWorld(Vec2 world);
    ScriptedPointer& Move(Vec2 screen);
    ScriptedPointer& MoveWorld(Vec2 world);
    ScriptedPointer& Release();
    ScriptedPointer& Wait(int frames = 1);
    // A press at `from`, moves over `frames` frames to `to`, and a release there (world units).
    ScriptedPointer& SwipeWorld(Vec2 from, Vec2 to, int frames);
    // A press and a release in the same place one frame apart (window pixels).
    ScriptedPointer& Tap(Vec2 screen);
    // A press and a release in the same place in one frame, as a window's mouse click arrives
    // when both come between two frames.
    ScriptedPointer& Click(Vec2 screen);
    // A tap at the centre of a UI object (it needs a RectTransform), where it is now.
    ScriptedPointer& TapUi(const GameObject& object);
    // The pointer moves to `screen` and the wheel turns by `notches` there, in one frame
    // (InputEvent::wheel: y > 0 rolls away from the player, up a list).
    ScriptedPointer& Wheel(Vec2 screen, Vec2 notches);
    // A key pressed in this frame and let go in the next.
    ScriptedPointer& KeyTap(Key key, bool alt = false);
    // The window gains or loses focus / is minimised or shown again.
    ScriptedPointer& Focus(bool focused);
    ScriptedPointer& Minimise(bool minimised);

    // Runs this frame's steps into the scene's Input.
    void Apply(Scene& scene);
    bool Done() const { return steps_.empty(); }

private:
    enum class Kind { Press, Move, Release, Wheel, Wait, KeyPress, KeyRelease, Focus, Minimise };
    struct Step {
        Kind kind;
        Vec2 position;
        bool world = false;
        int frames = 0;
        Key key = Key::Escape;
        bool flag = false;  // KeyPress: Alt held; Focus: focused; Minimise: minimised
        Vec2 notches{};     // Wheel
    };
    std::deque<Step> steps_;
    Vec2 last_;
};

}  // namespace ruvi
