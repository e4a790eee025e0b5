/*
 * Queues pointer, key, wheel and window steps through chained calls and replays them into the
 * scene's Input. The builder methods only append to `steps_`; nothing reaches Input until Apply,
 * which is meant to run once per frame and drains the queue up to the next Wait. World positions
 * stay in world units until their step runs, while `last_` carries the latest press or move
 * position over to Release.
 */
#include "platform/headless/scripted_pointer.h"

#include <spdlog/spdlog.h>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"

namespace ruvi {

ScriptedPointer& ScriptedPointer::Press(Vec2 screen) {
    steps_.push_back({Kind::Press, screen});
    return *this;
}

ScriptedPointer& ScriptedPointer::PressWorld(Vec2 world) {
    steps_.push_back({Kind::Press, world, true});
    return *this;
}

ScriptedPointer& ScriptedPointer::Move(Vec2 screen) {
    steps_.push_back({Kind::Move, screen});
    return *this;
}

ScriptedPointer& ScriptedPointer::MoveWorld(Vec2 world) {
    steps_.push_back({Kind::Move, world, true});
    return *this;
}

ScriptedPointer& ScriptedPointer::Release() {
    steps_.push_back({Kind::Release, {}});
    return *this;
}

ScriptedPointer& ScriptedPointer::Wait(int frames) {
    // Apply ends the frame at any Wait it meets, so a queued wait of 0 would still cost a frame;
    // dropping it keeps the neighbouring steps together.
    if (frames > 0) steps_.push_back({Kind::Wait, {}, false, frames});
    return *this;
}

// With `frames` 2, from (0, 0) to (4, 0): press at 0, move to 2 one frame later, to 4 after
// another, release on the third. With `frames` 0 the loop is skipped and the release comes at
// `from`.
ScriptedPointer& ScriptedPointer::SwipeWorld(Vec2 from, Vec2 to, int frames) {
    PressWorld(from);
    for (int i = 1; i <= frames; ++i) {
        Wait(1);
        MoveWorld(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    return Wait(1).Release();
}

ScriptedPointer& ScriptedPointer::Tap(Vec2 screen) {
    return Press(screen).Wait(1).Release();
}

ScriptedPointer& ScriptedPointer::Click(Vec2 screen) {
    return Press(screen).Release();
}

ScriptedPointer& ScriptedPointer::TapUi(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        spdlog::error("scripted pointer: \"{}\" has no RectTransform to tap", object.Name());
        return *this;
    }
    // The centre is taken while the script is being built, so an object that moves before the step
    // runs is tapped at its old place.
    return Tap(ScreenCentreOf(*rect));
}

ScriptedPointer& ScriptedPointer::Wheel(Vec2 screen, Vec2 notches) {
    // The Wheel step's own position is never used, so this Move has to put the pointer there
    // first.
    Move(screen);
    steps_.push_back({Kind::Wheel, {}, false, 0, Key::Escape, false, notches});
    return *this;
}

ScriptedPointer& ScriptedPointer::KeyTap(Key key, bool alt) {
    steps_.push_back({Kind::KeyPress, {}, false, 0, key, alt});
    Wait(1);
    steps_.push_back({Kind::KeyRelease, {}, false, 0, key});
    return *this;
}

ScriptedPointer& ScriptedPointer::Focus(bool focused) {
    steps_.push_back({Kind::Focus, {}, false, 0, Key::Escape, focused});
    return *this;
}

ScriptedPointer& ScriptedPointer::Minimise(bool minimised) {
    steps_.push_back({Kind::Minimise, {}, false, 0, Key::Escape, minimised});
    return *this;
}

void ScriptedPointer::Apply(Scene& scene) {
    Input& input = scene.GetInput();
    while (!steps_.empty()) {
        // A reference, so that counting down a Wait is kept in the queue between calls. Wait(2)
        // returns with 1 left, then is popped on the next call, and the step behind it runs on the
        // third.
        Step& step = steps_.front();
        if (step.kind == Kind::Wait) {
            if (--step.frames <= 0) steps_.pop_front();
            return;
        }
        Vec2 at = step.position;
        if (step.world) {
            const Camera* camera = Camera::Main(scene);
            if (!camera) {
                spdlog::error("scripted pointer: a world position needs a main camera; step skipped");
                // `last_` is left alone, so a later Release lands at the last position that did
                // resolve.
                steps_.pop_front();
                continue;
            }
            at = camera->WorldToScreenPoint({step.position, 0});
        }
        switch (step.kind) {
            case Kind::Press:
                input.Press(at);
                last_ = at;
                break;
            case Kind::Move:
                input.Move(at);
                last_ = at;
                break;
            case Kind::Release:
                input.Release(last_);
                break;
            case Kind::Wheel:
                input.TurnWheel(step.notches);
                break;
            case Kind::KeyPress:
                input.PressKey(step.key, step.flag);
                break;
            case Kind::KeyRelease:
                input.ReleaseKey(step.key);
                break;
            case Kind::Focus:
                input.SetFocus(step.flag);
                break;
            case Kind::Minimise:
                input.SetMinimised(step.flag);
                break;
            case Kind::Wait:
                break;
        }
        steps_.pop_front();
    }
}

}  // namespace ruvi
