/*
 * Keeps a flattened record of each active root canvas and runs layout, hit-testing and drawing
 * from it. Canvases() refreshes those records when the change counters of the scene's roots or of
 * a canvas tree move, and the layout, pointer and draw paths all reach the trees through it.
 * ProcessPointer and BuildDraw each start with LayoutPass, so hits and draw commands use
 * rectangles already laid out. Attach has to come first, because scene_ is dereferenced without a
 * check.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// Registering as a service is what lets the static functions find this system from a scene or an
// object alone.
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

const std::vector<UiSystem::CanvasWalk*>& UiSystem::Canvases() {
    // rootsKnown_ forces the first build even if the scene's counter still equals the initial 0 of
    // rootsSeen_.
    if (!rootsKnown_ || scene_->RootsChanges() != rootsSeen_) {
        rootsKnown_ = true;
        rootsSeen_ = scene_->RootsChanges();
        std::vector<std::unique_ptr<CanvasWalk>> kept;
        for (GameObject* root : scene_->Roots()) {
            if (!root->ActiveInHierarchy()) continue;
            auto* canvas = root->GetComponent<Canvas>();
            if (!canvas || !canvas->IsActiveAndEnabled()) continue;
            // A canvas seen before keeps its walk (the handle tells it from a new one at its address).
            const auto known = std::find_if(walks_.begin(), walks_.end(),
                                            [&](const auto& walk) { return walk && walk->canvas.Get() == canvas; });
            if (known != walks_.end()) {
                // The move leaves a null entry in walks_, which is why the search above tests each
                // walk before reading its canvas.
                kept.push_back(std::move(*known));
            } else {
                kept.push_back(std::make_unique<CanvasWalk>());
                kept.back()->canvas = canvas;
            }
        }
        // Walks not carried over are destroyed here, so CanvasWalk pointers from an earlier call
        // may dangle after this.
        walks_ = std::move(kept);
    }
    // Rebuilt on every call because sortingOrder can change without moving a counter. Callers get
    // a reference to this member, so a later call rewrites the list they hold; the layout passes
    // copy it for that reason.
    ordered_.clear();
    for (const auto& walk : walks_) {
        GameObject& root = walk->canvas->GetGameObject();
        if (!walk->walked || root.TreeChanges() != walk->treeChanges) {
            walk->groups.clear();
            walk->clips.clear();
            walk->graphics.clear();
            walk->steps.clear();
            Walk(*walk, root, -1, -1);
            walk->walked = true;
            walk->treeChanges = root.TreeChanges();
        }
        ordered_.push_back(walk.get());
    }
    // Stability keeps the roots' order among equals: canvases A, B, C with orders 1, 0, 1 come out
    // as B, A, C.
    std::stable_sort(ordered_.begin(), ordered_.end(), [](const CanvasWalk* a, const CanvasWalk* b) {
        return a->canvas->sortingOrder < b->canvas->sortingOrder;
    });
    return ordered_;
}

void UiSystem::MarkLayoutDirty(const GameObject& object) {
    auto* ui = object.GetScene().FindService<UiSystem>();
    if (!ui) return;
    const GameObject* root = &object;
    while (root->Parent() != nullptr) root = root->Parent();
    // Many setters in one frame leave a single mark per root. The stored pointers are only
    // compared by address, never dereferenced.
    if (std::find(ui->markedRoots_.begin(), ui->markedRoots_.end(), root) == ui->markedRoots_.end()) {
        ui->markedRoots_.push_back(root);
    }
}

bool UiSystem::CanvasNeedsLayout(const CanvasWalk& walk, const std::vector<const GameObject*>& marked) const {
    if (!walk.laidOut) return true;
    if (std::find(marked.begin(), marked.end(), &walk.canvas->GetGameObject()) != marked.end()) return true;
    // A handle that has gone empty means a group the last pass ran no longer exists, which counts
    // as a change.
    for (const auto& group : walk.laidOutGroups) {
        if (!group || group->ChangedSinceRemembered()) return true;
    }
    for (const auto& fitter : walk.laidOutFitters) {
        if (!fitter || fitter->ChangedSinceRemembered()) return true;
    }
    return false;
}

// Leaves the marks in place, so asking does not use up the pending layout.
bool UiSystem::NeedsLayout() {
    if (layoutDirty_) return true;
    const std::vector<CanvasWalk*>& canvases = Canvases();
    return std::any_of(canvases.begin(), canvases.end(),
                       [&](const CanvasWalk* walk) { return CanvasNeedsLayout(*walk, markedRoots_); });
}

void UiSystem::LayoutPass() {
    if (layoutDirty_) {
        ForceLayoutPass();
        return;
    }
    // Marks made while laying out (a size the pass changed) are for the next pass, which
    // confirms the layout settled.
    const std::vector<const GameObject*> marked = std::exchange(markedRoots_, {});
    // A copy: laying out may change the trees, and the next look at them walks them again.
    const std::vector<CanvasWalk*> canvases = Canvases();
    for (CanvasWalk* walk : canvases) {
        if (walk->canvas && CanvasNeedsLayout(*walk, marked)) LayOut(*walk);
    }
}

void UiSystem::ForceLayoutPass() {
    // Both kinds of mark are cleared before the work, not after, so marks made during this pass
    // survive for the next one.
    layoutDirty_ = false;
    markedRoots_.clear();
    const std::vector<CanvasWalk*> canvases = Canvases();
    for (CanvasWalk* walk : canvases) {
        if (walk->canvas) LayOut(*walk);
    }
}

void UiSystem::LayOut(CanvasWalk& walk) {
    walk.laidOutGroups.clear();
    walk.laidOutFitters.clear();
    LayoutRebuilder::ForceRebuild(walk.canvas->GetGameObject(), Measurer(), walk.laidOutGroups, walk.laidOutFitters);
    // Remembered only once the whole canvas is rebuilt, so later comparisons are against the final
    // arrangement and not a halfway one.
    for (const auto& group : walk.laidOutGroups) group->RememberArrangement();
    for (const auto& fitter : walk.laidOutFitters) fitter->RememberFit();
    walk.laidOut = true;
}

// Goes depth first, an object before its children, so children draw over their parent. `group` and
// `clip` are passed by value: what an object opens holds for its own subtree and not for its
// siblings. For a canvas with graphic A, whose child scroll view has graphic B and a child graphic
// C, the steps are A, B, open clip 0, C, close.
void UiSystem::Walk(CanvasWalk& walk, GameObject& object, int group, int clip) {
    // Entered at active canvases and only going down to active children.
    if (!object.ActiveUnderActiveParent() || object.IsDestroyed()) return;
    // Done before the graphics are gathered, so a group also governs the graphics on its own
    // object.
    if (auto* own = object.GetComponent<CanvasGroup>(); own && own->IsActiveAndEnabled()) {
        walk.groups.push_back({own, group});
        group = static_cast<int>(walk.groups.size()) - 1;
    }
    object.ForEachComponent<Graphic>([&](Graphic& g) {
        if (!g.IsActiveAndEnabled()) return;
        walk.steps.push_back({static_cast<int>(walk.graphics.size()), -1});
        walk.graphics.push_back({&g, group, clip});
    });
    const auto* scroll = object.GetComponent<ScrollRect>();
    auto* rect = object.GetComponent<RectTransform>();
    const bool clips = scroll && scroll->IsActiveAndEnabled() && rect;
    // The clip opens after the object's own graphics were recorded, so a scroll view's background
    // is not cut by its own viewport; only its children are.
    if (clips) {
        walk.clips.push_back({rect, clip});
        clip = static_cast<int>(walk.clips.size()) - 1;
        walk.steps.push_back({-1, clip});
    }
    for (GameObject* child : object.Children()) Walk(walk, *child, group, clip);
    if (clips) walk.steps.push_back({-1, -1});
}

PixelRect UiSystem::ClipRect(const CanvasWalk& walk, int index) {
    // Outermost first, as the clips open while drawing.
    const CanvasWalk::Clip& clip = walk.clips[static_cast<std::size_t>(index)];
    // This is the upright box around the rectangle, so a turned scroll view clips to that box.
    const PixelRect bounds = ScreenRectOf(*clip.rect);
    return clip.parent < 0 ? bounds : ClipRect(walk, clip.parent).Intersect(bounds);
}

Graphic* UiSystem::Raycast(Vec2 screenPoint) {
    // Graphics are tested in canvas units but clips in window pixels, so both forms of the point
    // are needed.
    const Vec2 canvasPoint = scene_->Screen().ScreenToCanvas(screenPoint);
    const std::vector<CanvasWalk*>& canvases = Canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const CanvasWalk& walk = **canvas;
        for (auto placed = walk.graphics.rbegin(); placed != walk.graphics.rend(); ++placed) {
            if (!placed->graphic->raycastTarget) continue;
            bool blocks = true;
            // One group on the way up with blocksRaycasts off is enough to let the point through
            // to whatever lies beneath.
            for (int g = placed->group; g >= 0 && blocks; g = walk.groups[static_cast<std::size_t>(g)].parent) {
                blocks = walk.groups[static_cast<std::size_t>(g)].group->blocksRaycasts;
            }
            if (!blocks || !placed->graphic->Contains(canvasPoint)) continue;
            if (placed->clip >= 0 && !ClipRect(walk, placed->clip).Contains(screenPoint)) continue;
            return placed->graphic;
        }
    }
    return nullptr;
}

void UiSystem::ProcessPointer() {
    LayoutPass();
    const Input& input = scene_->GetInput();
    const Vec2 at = input.PointerPosition();
    const Vec2 wheel = input.WheelTurn();
    const bool idle = !input.PointerDown() && !input.PointerHeld() && !input.PointerUp() && wheel.x == 0 &&
                      wheel.y == 0 && at == lastAskedAt_;
    // A pointer that rests, unpressed, asks nothing of the UI.
    if (idle && askedBefore_) return;
    askedBefore_ = true;
    lastAskedAt_ = at;
    Graphic* hit = Raycast(at);
    pointerOverUi_ = hit != nullptr;
    if (input.PointerDown()) {
        // Searching upwards lets a press on a button's label count for the button. The same press
        // may also arm a scroll view; the drag distance decides between them.
        pressed_ = hit ? hit->GetGameObject().GetComponentInParent<Button>() : nullptr;
        if (pressed_ && !pressed_->IsInteractable()) pressed_.Reset();
        dragging_ = hit ? hit->GetGameObject().GetComponentInParent<ScrollRect>() : nullptr;
        pressAt_ = at;
        lastPointer_ = at;
        dragStarted_ = false;
    }
    if (input.PointerHeld() && dragging_) {
        // Measured from the press point, not the last position. Pressed at x 100, a move to 107
        // does nothing; a further move to 112 reaches the threshold and scrolls by 5 pixels,
        // because lastPointer_ has followed the pointer meanwhile and the content does not jump by
        // the full 12.
        if (!dragStarted_ && Distance(at, pressAt_) >= DRAG_THRESHOLD) {
            dragStarted_ = true;
            pressed_.Reset();
        }
        if (dragStarted_) {
            const float scale = scene_->Screen().CanvasScale();
            const Vec2 delta = at - lastPointer_;
            // Window y runs down and canvas y up, hence the sign: at a scale of 2, a drag 10
            // pixels down is -5 canvas units.
            dragging_->ScrollBy({delta.x / scale, -delta.y / scale});
        }
        lastPointer_ = at;
    }
    if (hit && (wheel.x != 0 || wheel.y != 0)) {
        if (auto* scroll = hit->GetGameObject().GetComponentInParent<ScrollRect>()) scroll->ScrollByWheel(wheel);
    }
    if (input.PointerUp()) {
        Button* released = hit ? hit->GetGameObject().GetComponentInParent<Button>() : nullptr;
        // The press state is cleared before Click runs, so the handler sees no press still
        // pending.
        Handle<Button> pressed = pressed_;
        pressed_.Reset();
        dragging_.Reset();
        // A release over no button gives nullptr; testing `pressed` first keeps two empty values
        // from matching as a click.
        if (pressed && released == pressed.Get()) pressed->Click();
    }
}

void UiSystem::BuildDraw(DrawList& list) {
    // Run again because the scene's step since ProcessPointer may have changed sizes or trees.
    LayoutPass();
    const ScreenGeometry& screen = scene_->Screen();
    std::vector<float> alphas;
    std::vector<PixelRect> clips;
    for (const CanvasWalk* walk : Canvases()) {
        // Products taken from the outermost group inwards, as the groups nest.
        alphas.clear();
        // Relies on Walk storing parents first, so the parent's product is already there: a group
        // at 0.5 inside another at 0.5 gives 0.25.
        for (const CanvasWalk::Group& group : walk->groups) {
            alphas.push_back((group.parent < 0 ? 1 : alphas[static_cast<std::size_t>(group.parent)]) *
                             group.group->alpha);
        }
        clips.clear();
        for (const CanvasWalk::Step& step : walk->steps) {
            if (step.graphic >= 0) {
                const CanvasWalk::Placed& placed = walk->graphics[static_cast<std::size_t>(step.graphic)];
                const float alpha = placed.group < 0 ? 1 : alphas[static_cast<std::size_t>(placed.group)];
                placed.graphic->Draw(UiDrawContext{list, screen, target_, Measurer(), alpha});
            } else if (step.openClip >= 0) {
                const PixelRect bounds = ScreenRectOf(*walk->clips[static_cast<std::size_t>(step.openClip)].rect);
                // Each pushed rectangle is already narrowed by the ones around it; the local stack
                // mirrors the list's so that siblings after a close get the outer rectangle back.
                clips.push_back(clips.empty() ? bounds : clips.back().Intersect(bounds));
                list.Add(PushClip{clips.back()});
            } else {
                // Walk adds one closing step for each opening one, so the stack is not empty here.
                clips.pop_back();
                list.Add(PopClip{});
            }
        }
    }
}

}  // namespace ruvi
