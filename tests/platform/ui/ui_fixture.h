#pragma once

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace ruvi::test {

// A scene with a 540 x 960 window (half the reference canvas), a UI system and one canvas.
struct UiFixture : ::testing::Test {
    UiSystem ui;  // outlives the scene
    Scene scene;
    GameObject* canvas = nullptr;

    UiFixture() {
        scene.Screen().SetWindowSize(540, 960);
        ui.Attach(scene);
        canvas = &scene.CreateObject("Canvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>(); });
    }
    // A child with a RectTransform of `size` at `position` (anchored at the parent's centre).
    GameObject& Box(const char* name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = scene.CreateObject(name, parent ? parent : canvas);
        auto& r = o.AddComponent<RectTransform>();
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return o;
    }
    // Presses and releases at a window point over two frames.
    void Tap(Vec2 at) {
        Input& input = scene.GetInput();
        input.BeginFrame();
        input.Press(at);
        ui.ProcessPointer();
        scene.Step(0.016f);
        input.BeginFrame();
        input.Release(at);
        ui.ProcessPointer();
        scene.Step(0.016f);
    }
};

}  // namespace ruvi::test
