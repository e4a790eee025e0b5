#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/render/render_target.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_geometry.h"

namespace ruvi {

namespace {

// A drag this long (window pixels) turns a press into a scroll and cancels its click.
constexpr float DRAG_THRESHOLD = 12;

}  // namespace

void UiSystem::Attach(Scene& scene) {
    scene_ = &scene;
    scene.SetService<UiSystem>(this);
}

ITextMeasurer& UiSystem::Measurer() {
    if (target_) return *target_;
    return fixedMeasurer_;
}

bool UiSystem::IsPointerOverUi(const Scene& scene) {
    const auto* ui = scene.FindService<UiSystem>();
    return ui && ui->IsPointerOverUi();
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (GameObject* root : scene_->Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) out.push_back(canvas);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UiSystem::MarkLayoutDirty(const Scene& scene) {
    if (auto* ui = scene.FindService<UiSystem>()) ui->MarkLayoutDirty();
}

bool UiSystem::NeedsLayout() const {
    if (layoutDirty_) return true;
    for (const auto& group : laidOutGroups_) {
        if (!group || group->ChangedSinceRemembered()) return true;
    }
    for (const auto& fitter : laidOutFitters_) {
        if (!fitter || fitter->ChangedSinceRemembered()) return true;
    }
    return false;
}

void UiSystem::LayoutPass() {
    if (NeedsLayout()) ForceLayoutPass();
}

void UiSystem::ForceLayoutPass() {
    layoutDirty_ = false;
    laidOutGroups_.clear();
    laidOutFitters_.clear();
    for (Canvas* canvas : Canvases()) {
        LayoutRebuilder::ForceRebuild(canvas->GetGameObject(), Measurer(), laidOutGroups_, laidOutFitters_);
    }
    // A size the pass changed marked the layout again: the next pass confirms it settled.
    for (const auto& group : laidOutGroups_) group->RememberArrangement();
    for (const auto& fitter : laidOutFitters_) fitter->RememberFit();
}

void UiSystem::Walk(GameObject& object, float alpha, bool blocks, std::optional<PixelRect> clip, DrawList* list,
                    std::vector<Hit>* hits) {
    // Entered at active canvases and only going down to active children.
    if (!object.ActiveUnderActiveParent() || object.IsDestroyed()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
        alpha *= group->alpha;
        blocks = blocks && group->blocksRaycasts;
    }
    const ScreenGeometry& screen = scene_->Screen();
    object.ForEachComponent<Graphic>([&](Graphic& g) {
        if (!g.IsActiveAndEnabled()) return;
        if (list) g.Draw(UiDrawContext{*list, screen, target_, Measurer(), alpha});
        if (hits && blocks && g.raycastTarget) hits->push_back({&g, clip});
    });
    const auto* scroll = object.GetComponent<ScrollRect>();
    const auto* rect = object.GetComponent<RectTransform>();
    const bool clips = scroll && scroll->IsActiveAndEnabled() && rect;
    if (clips) {
        const PixelRect bounds = ScreenRectOf(*rect);
        clip = clip ? clip->Intersect(bounds) : bounds;
        if (list) list->Add(PushClip{*clip});
    }
    for (GameObject* child : object.Children()) Walk(*child, alpha, blocks, clip, list, hits);
    if (clips && list) list->Add(PopClip{});
}

Graphic* UiSystem::Raycast(Vec2 screenPoint) {
    std::vector<Hit> hits;
    for (Canvas* canvas : Canvases()) Walk(canvas->GetGameObject(), 1, true, std::nullopt, nullptr, &hits);
    const Vec2 canvasPoint = scene_->Screen().ScreenToCanvas(screenPoint);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        if (it->clip && !it->clip->Contains(screenPoint)) continue;
        if (it->graphic->Contains(canvasPoint)) return it->graphic;
    }
    return nullptr;
}

void UiSystem::ProcessPointer() {
    LayoutPass();
    const Input& input = scene_->GetInput();
    const Vec2 at = input.PointerPosition();
    Graphic* hit = Raycast(at);
    pointerOverUi_ = hit != nullptr;
    if (input.PointerDown()) {
        pressed_ = hit ? hit->GetGameObject().GetComponentInParent<Button>() : nullptr;
        if (pressed_ && !pressed_->IsInteractable()) pressed_.Reset();
        dragging_ = hit ? hit->GetGameObject().GetComponentInParent<ScrollRect>() : nullptr;
        pressAt_ = at;
        lastPointer_ = at;
        dragStarted_ = false;
    }
    if (input.PointerHeld() && dragging_) {
        if (!dragStarted_ && Distance(at, pressAt_) >= DRAG_THRESHOLD) {
            dragStarted_ = true;
            pressed_.Reset();
        }
        if (dragStarted_) {
            const float scale = scene_->Screen().CanvasScale();
            const Vec2 delta = at - lastPointer_;
            dragging_->ScrollBy({delta.x / scale, -delta.y / scale});
        }
        lastPointer_ = at;
    }
    if (const Vec2 wheel = input.WheelTurn(); hit && (wheel.x != 0 || wheel.y != 0)) {
        if (auto* scroll = hit->GetGameObject().GetComponentInParent<ScrollRect>()) scroll->ScrollByWheel(wheel);
    }
    if (input.PointerUp()) {
        Button* released = hit ? hit->GetGameObject().GetComponentInParent<Button>() : nullptr;
        Handle<Button> pressed = pressed_;
        pressed_.Reset();
        dragging_.Reset();
        if (pressed && released == pressed.Get()) pressed->Click();
    }
}

void UiSystem::BuildDraw(DrawList& list) {
    LayoutPass();
    for (Canvas* canvas : Canvases()) Walk(canvas->GetGameObject(), 1, true, std::nullopt, &list, nullptr);
}

}  // namespace ruvi
