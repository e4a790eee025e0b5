#include "app/script_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/game_session.h"
#include "app/script_values.h"
#include "app/ui_object_lookup.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

namespace {

// A script's point (from the top left of the game view, y down) in window pixels.
Vec2 ToScreen(const ScreenGeometry& screen, Vec2 point) {
    return screen.CanvasToScreen(
        {point.x - ScreenGeometry::REFERENCE_WIDTH / 2, ScreenGeometry::REFERENCE_HEIGHT / 2 - point.y});
}

}  // namespace

bool ScriptRunner::BeforeFrame() {
    ScriptedPointer& pointer = backend_.Pointer();
    if (!pointer.Done()) return true;
    while (next_ < script_.lines.size()) {
        if (Run(script_.lines[next_++])) return true;
    }
    return false;
}

bool ScriptRunner::Run(const ScriptLine& line) {
    ScriptedPointer& pointer = backend_.Pointer();
    Scene& scene = session_.GetScene();
    switch (line.kind) {
        case ScriptLine::Kind::WaitSeconds: {
            const double frames = std::ceil(line.seconds / backend_.FrameTime() - 1e-6);
            pointer.Wait(std::max(1, static_cast<int>(frames)));
            return true;
        }
        case ScriptLine::Kind::WaitFrames:
            pointer.Wait(line.frames);
            return true;
        case ScriptLine::Kind::TapPoint:
            pointer.Tap(ToScreen(scene.Screen(), line.from));
            return true;
        case ScriptLine::Kind::TapObject: {
            GameObject* object = FindUiObject(scene, line.text);
            if (object == nullptr) Fail(line, fmt::format("there is no UI object '{}' on screen now", line.text));
            pointer.TapUi(*object);
            return true;
        }
        case ScriptLine::Kind::Swipe: {
            const Vec2 from = ToScreen(scene.Screen(), line.from);
            const Vec2 to = ToScreen(scene.Screen(), line.to);
            pointer.Press(from);
            for (int i = 1; i <= line.frames; ++i) {
                pointer.Wait(1).Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(line.frames)));
            }
            pointer.Wait(1).Release();
            return true;
        }
        case ScriptLine::Kind::Wheel:
            pointer.Wheel(ToScreen(scene.Screen(), line.from), line.wheel);
            return true;
        case ScriptLine::Kind::KeyTap:
            pointer.KeyTap(line.key, line.alt);
            return true;
        case ScriptLine::Kind::Screenshot:
            if (!session_.GetEngine().SaveScreenshot(line.text)) {
                Fail(line, fmt::format("the screenshot {} could not be written", line.text));
            }
            return false;
        case ScriptLine::Kind::Print:
            out_ << line.text << ": " << ReadScriptValue(session_, line.text).value_or("?") << "\n";
            return false;
    }
    return false;
}

void ScriptRunner::Fail(const ScriptLine& line, const std::string& why) const {
    throw ScriptError(fmt::format("{}:{}: {}", script_.file.string(), line.line, why));
}

}  // namespace ruvi
