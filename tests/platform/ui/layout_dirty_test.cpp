/*
 * Checks that the UI system notices when a layout is out of date, and that the passes it then
 * skips would have changed nothing. ColumnUi builds a small settled layout; a change is applied to
 * it, NeedsLayout must turn true, and Settle runs passes until it turns false. Picture then
 * records where everything is, and forced full passes must reproduce the same numbers. Changes
 * that touch no layout group must leave NeedsLayout false.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tweens.h"

namespace ruvi {
namespace {

// A canvas with a column holding a fitted label, two boxes and a grid of cells, laid out by the
// UI system.
struct ColumnUi {
    UiSystem ui;  // outlives the scene
    Scene scene;
    GameObject* canvas = nullptr;
    GameObject* column = nullptr;
    GameObject* label = nullptr;
    GameObject* grid = nullptr;

    GameObject& Box(const char* name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = scene.CreateObject(name, parent ? parent : canvas);
        auto& r = o.AddComponent<RectTransform>();
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return o;
    }

    ColumnUi() {
        ui.Attach(scene);
        canvas = &scene.CreateObject("Canvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>(); });
        column = &Box("column", {0, 0}, {10, 10});
        column->AddComponent<VerticalLayoutGroup>().spacing = 10;
        label = &Box("label", {0, 0}, {10, 40}, column);
        label->AddComponent<Text>().SetText("1234");
        // The fitter sizes the label from its text, so a change of text or font also reaches the
        // column around it.
        label->AddComponent<ContentSizeFitter>();
        Box("a", {0, 0}, {200, 100}, column);
        Box("b", {0, 0}, {300, 50}, column);
        grid = &Box("grid", {0, 0}, {330, 10}, column);
        grid->AddComponent<GridLayoutGroup>().cellSize = {100, 100};
        for (int i = 0; i < 4; ++i) Box("cell", {0, 0}, {1, 1}, grid);
        // Starting from a settled layout matters: otherwise a later NeedsLayout could be true
        // because of the construction and not because of the change under test.
        Settle();
    }

    void Settle() {
        // The cap of five keeps a layout that never settles from hanging the test; the check below
        // then reports it.
        for (int i = 0; i < 5 && ui.NeedsLayout(); ++i) ui.LayoutPass();
        EXPECT_FALSE(ui.NeedsLayout()) << "the layout settles in a few passes";
    }

    // Where everything under the canvas is and how big it is.
    std::vector<float> Picture() const {
        std::vector<float> out;
        // A std::function rather than auto, because the lambda calls itself for the children.
        std::function<void(const GameObject&)> add = [&](const GameObject& o) {
            if (const auto* r = o.GetComponent<RectTransform>()) {
                const Vec3 p = o.GetTransform().Position();
                // Four floats per rectangle, parents before children. Objects are not named in the
                // list, so two pictures match only if the tree order matches too.
                out.insert(out.end(), {p.x, p.y, r->Size().x, r->Size().y});
            }
            for (const GameObject* child : o.Children()) add(*child);
        };
        add(*canvas);
        return out;
    }
};

struct Change {
    std::string what;
    std::function<void(ColumnUi&)> apply;
};

TEST(LayoutDirty, NothingChangedNoPassAndMovingAFreePanelNeedsNone) {
    ColumnUi t;
    UiSystem& ui = t.ui;
    Scene& scene = t.scene;
    EXPECT_FALSE(ui.NeedsLayout());
    scene.Step(0.016f);
    EXPECT_FALSE(ui.NeedsLayout()) << "a frame by itself changes nothing";
    GameObject& badge = t.Box("badge", {150, 0}, {100, 100});
    // Adding the badge may itself ask for a layout, so that is worked off before the tween starts.
    t.Settle();
    TweenAnchorPos(scene.Tweens(), *badge.GetComponent<RectTransform>(), {-150, 0}, 0.5f);
    // 0.1 of the tween's 0.5 seconds: the badge is still on its way when the layout is checked.
    scene.Step(0.1f);
    EXPECT_FALSE(ui.NeedsLayout()) << "a panel outside any group moves without a layout pass";
}

TEST(LayoutDirty, EveryKindOfChangeIsSeenAndLaidOutAsAFullPassWould) {
    // Many cases write public fields with no setter call, so the change has to be found without
    // the component announcing it.
    const std::vector<Change> changes = {
        {"a new text", [](ColumnUi& t) { t.label->GetComponent<Text>()->SetText("123456789"); }},
        {"font size written directly", [](ColumnUi& t) { t.label->GetComponent<Text>()->fontSize = 60; }},
        {"rich text switched off",
         [](ColumnUi& t) {
             auto& text = *t.label->GetComponent<Text>();
             text.SetText("<b>12</b>");
             // Uses up the change made by SetText, so that the plain write to richText below is
             // all that is left to notice.
             t.Settle();
             text.richText = false;
         }},
        {"fitter direction written", [](ColumnUi& t) { t.label->GetComponent<ContentSizeFitter>()->vertical = true; }},
        {"spacing written", [](ColumnUi& t) { t.column->GetComponent<VerticalLayoutGroup>()->spacing = 30; }},
        {"padding written", [](ColumnUi& t) { t.column->GetComponent<VerticalLayoutGroup>()->paddingTop = 25; }},
        {"alignment written",
         [](ColumnUi& t) { t.column->GetComponent<VerticalLayoutGroup>()->childAlignment = LayoutGroup::Align::End; }},
        {"grid cell size written",
         [](ColumnUi& t) {
             t.grid->GetComponent<GridLayoutGroup>()->cellSize = {50, 70};
         }},
        {"grid columns written", [](ColumnUi& t) { t.grid->GetComponent<GridLayoutGroup>()->columns = 1; }},
        {"a child resized",
         [](ColumnUi& t) {
             t.column->Find("a")->GetComponent<RectTransform>()->SetSizeDelta({50, 400});
         }},
        {"a child's pivot",
         [](ColumnUi& t) {
             t.column->Find("a")->GetComponent<RectTransform>()->SetPivot({0, 1});
         }},
        {"a child switched off", [](ColumnUi& t) { t.column->Find("b")->SetActive(false); }},
        {"a child switched back on",
         [](ColumnUi& t) {
             t.column->Find("b")->SetActive(false);
             // Settled while b is off, so that switching it back on counts as a change of its own.
             t.Settle();
             t.column->Find("b")->SetActive(true);
         }},
        {"a child scaled directly",
         [](ColumnUi& t) {
             t.column->Find("a")->GetTransform().SetLocalScale({2, 2, 1});
         }},
        {"a child moved directly",
         [](ColumnUi& t) {
             t.column->Find("a")->GetTransform().SetLocalPosition({99, 99, 0});
         }},
        {"a child added",
         [](ColumnUi& t) {
             t.Box("c", {0, 0}, {120, 120}, t.column);
         }},
        {"a child destroyed",
         [](ColumnUi& t) {
             t.scene.Destroy(*t.column->Find("a"));
             // The frame gives the scene the chance to carry out the destruction before the layout
             // is asked about.
             t.scene.Step(0.016f);
         }},
        {"children reordered", [](ColumnUi& t) { t.column->Find("a")->SetAsLastSibling(); }},
        {"a child moved to another parent", [](ColumnUi& t) { t.column->Find("b")->SetParent(t.canvas); }},
        {"the column's anchors",
         [](ColumnUi& t) {
             t.column->GetComponent<RectTransform>()->SetAnchor({0, 1});
         }},
        {"the column switched off and on",
         [](ColumnUi& t) {
             t.column->SetActive(false);
             // Written while the column is inactive: the new spacing must still be laid out once
             // it is active again.
             t.column->GetComponent<VerticalLayoutGroup>()->spacing = 40;
             t.column->SetActive(true);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // A new UI for each change, so that no case inherits the result of the one before.
        ColumnUi fresh;
        change.apply(fresh);
        EXPECT_TRUE(fresh.ui.NeedsLayout());
        fresh.Settle();
        const std::vector<float> incremental = fresh.Picture();
        fresh.ui.ForceLayoutPass();
        // Two full passes, so that a size which the first one altered could still spread through
        // the nested groups in the second. The comparison is exact, with no tolerance.
        fresh.ui.ForceLayoutPass();
        EXPECT_EQ(fresh.Picture(), incremental) << "the skipped passes would have changed nothing";
    }
}

}  // namespace
}  // namespace ruvi
