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
    if (frames > 0) steps_.push_back({Kind::Wait, {}, false, frames});
    return *this;
}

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

ScriptedPointer& ScriptedPointer::TapUi(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        spdlog::error("scripted pointer: \"{}\" has no RectTransform to tap", object.Name());
        return *this;
    }
    return Tap(ScreenCentreOf(*rect));
}

void ScriptedPointer::Apply(Scene& scene) {
    Input& input = scene.GetInput();
    while (!steps_.empty()) {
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
            case Kind::Wait:
                break;
        }
        steps_.pop_front();
    }
}

}  // namespace ruvi
