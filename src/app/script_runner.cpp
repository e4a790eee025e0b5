/*
 * Turns parsed script lines into queued pointer and key input, or into immediate reads of the
 * game. While earlier input is still playing, BeforeFrame starts nothing new; otherwise it runs
 * lines until one queues input. Lines that queue nothing therefore run back to back between the
 * same two frames. UI objects are looked up when their line runs, so a name resolves against what
 * earlier input brought up.
 */
#include "app/script_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/game_session.h"
#include "app/script_values.h"
#include "app/ui_query.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"

namespace ruvi {

namespace {

// A script's point (from the top left of the game view, y down) in window pixels.
Vec2 ToScreen(const ScreenGeometry& screen, Vec2 point) {
    // The canvas has its origin in the middle with y up, so the script's point is shifted by half
    // the reference size and y is flipped. With a 1080 by 1920 reference, (0, 0) becomes (-540,
    // 960).
    return screen.CanvasToScreen(
        {point.x - ScreenGeometry::REFERENCE_WIDTH / 2, ScreenGeometry::REFERENCE_HEIGHT / 2 - point.y});
}

}  // namespace

bool ScriptRunner::BeforeFrame() {
    ScriptedPointer& pointer = backend_.Pointer();
    if (!pointer.Done()) return true;
    while (next_ < script_.lines.size()) {
        // The index moves on before the line runs, so a line that fails is not tried again.
        if (Run(script_.lines[next_++])) return true;
    }
    return false;
}

bool ScriptRunner::Run(const ScriptLine& line) {
    ScriptedPointer& pointer = backend_.Pointer();
    Scene& scene = session_.GetScene();
    switch (line.kind) {
        case ScriptLine::Kind::WaitSeconds: {
            // Rounds up to whole frames; the small subtraction stops floating-point noise from
            // adding one. A quotient of 30.0000001 gives 30 frames, while 30.2 gives 31. The
            // minimum of 1 makes even a zero wait last a frame.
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
        case ScriptLine::Kind::TapObject:
        case ScriptLine::Kind::ClickObject: {
            GameObject* object = ui_query::Find(scene, line.text);
            if (object == nullptr) {
                Fail(line, fmt::format("there is no UI object '{}' on screen now", line.text));
                return false;
            }
            // Find only returns objects that have a RectTransform, so the dereference holds.
            const Vec2 centre = ScreenCentreOf(*object->GetComponent<RectTransform>());
            if (line.kind == ScriptLine::Kind::TapObject) {
                pointer.Tap(centre);
            } else {
                pointer.Click(centre);
            }
            return true;
        }
        case ScriptLine::Kind::ClickPoint:
            pointer.Click(ToScreen(scene.Screen(), line.from));
            return true;
        case ScriptLine::Kind::Swipe: {
            const Vec2 from = ToScreen(scene.Screen(), line.from);
            const Vec2 to = ToScreen(scene.Screen(), line.to);
            pointer.Press(from);
            // With 4 frames the pointer moves to 25, 50, 75 and 100 percent of the way, one step
            // per frame. The last step lands exactly on the end point, and the release comes a
            // frame later.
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
            // An unknown name prints "?" and does not count as a failure.
            out_ << line.text << ": " << ReadScriptValue(session_, line.text).value_or("?") << "\n";
            return false;
        case ScriptLine::Kind::PrintText:
            if (const GameObject* object = ui_query::Find(scene, line.text)) {
                out_ << "text " << line.text << ": " << ui_query::TextOf(*object) << "\n";
            } else {
                Fail(line, fmt::format("there is no UI object '{}' on screen now", line.text));
            }
            return false;
        case ScriptLine::Kind::PrintTree:
            ui_query::PrintTree(scene, out_);
            return false;
        case ScriptLine::Kind::Expect: {
            const bool there = ui_query::Find(scene, line.text) != nullptr;
            // Fails when the object is there but should be absent, or is missing but should be
            // there.
            if (there == line.absent) {
                Fail(line, line.absent ? fmt::format("'{}' is on screen, and it was expected not to be", line.text)
                                       : fmt::format("'{}' was expected on screen, and it is not there", line.text));
            }
            return false;
        }
    }
    return false;
}

void ScriptRunner::Fail(const ScriptLine& line, const std::string& why) {
    ++failures_;
    err_ << fmt::format("ruvi: {}:{}: {}\n", script_.file.string(), line.line, why);
}

}  // namespace ruvi
