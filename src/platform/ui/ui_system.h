#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/screen_geometry.h"
#include "platform/render/draw_list.h"
#include "platform/ui/text.h"

namespace ruvi {

class Button;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class IRenderTarget;
class RectTransform;
class Scene;
class ScrollRect;

// The UI of one scene: the layout pass, the pointer (hit-testing in drawing order, clicks,
// scroll drags, "is the pointer over the UI") and the draw commands of every canvas. The engine
// calls ProcessPointer after input and before the scene's frame step, and LayoutPass and
// BuildDraw after it. Must outlive the scene it is attached to.
//
// The layout runs only where something it depends on changed since the last pass, canvas by
// canvas: a RectTransform setter or an object switched on or off marks its canvas
// (MarkLayoutDirty), and the layout groups and size fitters each canvas's last pass ran are
// compared with what they were laid out from, so their fields, texts and children may also be
// written directly. Drawing and hit-testing share that one layout.
//
// Each canvas is walked once per change of its tree (GameObject::TreeChanges): the walk keeps its
// graphics in drawing order with the groups and scroll views above them. Drawing replays it, and a
// hit tests only the graphics whose rectangle holds the point, topmost first; what the walk cannot
// see change (alphas, raycastTarget, blocksRaycasts, sortingOrder, rectangles) is read at use.
class UiSystem {
public:
    // Becomes the scene's UiSystem service.
    void Attach(Scene& scene);
    void SetRenderTarget(IRenderTarget* target) { target_ = target; }
    ITextMeasurer& Measurer();

    // Something a layout depends on changed: the next LayoutPass lays out every canvas.
    void MarkLayoutDirty() { layoutDirty_ = true; }
    // Something under `object`'s root changed: the next LayoutPass lays out that canvas (nothing
    // when the scene has no UI system or the root is no canvas).
    static void MarkLayoutDirty(const GameObject& object);
    bool NeedsLayout();
    // Lays out each active canvas that needs it (marked, new, or with a layout group or size
    // fitter of its last pass changed since); ForceLayoutPass lays out all of them regardless.
    void LayoutPass();
    void ForceLayoutPass();
    void ProcessPointer();
    // The pointer was over a graphic that catches it, as of the last ProcessPointer in which it
    // was pressed, held, let go, moved or turned the wheel (a resting pointer is not asked again).
    bool IsPointerOverUi() const { return pointerOverUi_; }
    static bool IsPointerOverUi(const Scene& scene);
    // The topmost graphic that catches the pointer at a window point, or nullptr.
    Graphic* Raycast(Vec2 screenPoint);
    void BuildDraw(DrawList& list);

private:
    // What one walk of a canvas found. Indices of -1 mean none.
    struct CanvasWalk {
        struct Group {
            CanvasGroup* group;
            int parent;
        };
        // A scroll view's rectangle: what lies outside it is cut off.
        struct Clip {
            RectTransform* rect;
            int parent;
        };
        struct Placed {
            Graphic* graphic;
            int group;  // the nearest CanvasGroup above (or on) its object
            int clip;   // the nearest scroll view above (or on) its object
        };
        // In drawing order: a graphic, a clip that opens, or (both -1) the last open clip closing.
        struct Step {
            int graphic;
            int openClip;
        };
        Handle<Canvas> canvas;
        std::uint64_t treeChanges = 0;
        bool walked = false;
        // What its last layout pass ran, to see changes written past the setters.
        bool laidOut = false;
        std::vector<Handle<LayoutGroup>> laidOutGroups;
        std::vector<Handle<ContentSizeFitter>> laidOutFitters;
        std::vector<Group> groups;  // parents before children
        std::vector<Clip> clips;    // parents before children
        std::vector<Placed> graphics;
        std::vector<Step> steps;
    };

    // The active canvases in drawing order (lower sortingOrder first, then the roots' order),
    // each walked since its tree last changed.
    const std::vector<CanvasWalk*>& Canvases();
    void Walk(CanvasWalk& walk, GameObject& object, int group, int clip);
    // The clip of `index` in window pixels, narrowed by the clips around it.
    static PixelRect ClipRect(const CanvasWalk& walk, int index);
    bool CanvasNeedsLayout(const CanvasWalk& walk, const std::vector<const GameObject*>& marked) const;
    void LayOut(CanvasWalk& walk);

    Scene* scene_ = nullptr;
    // The canvases among the roots as of rootsSeen_, in the roots' order.
    std::vector<std::unique_ptr<CanvasWalk>> walks_;
    std::vector<CanvasWalk*> ordered_;
    std::uint64_t rootsSeen_ = 0;
    bool rootsKnown_ = false;
    bool layoutDirty_ = true;
    // The roots marked since the last pass.
    std::vector<const GameObject*> markedRoots_;
    IRenderTarget* target_ = nullptr;
    FixedTextMeasurer fixedMeasurer_;
    bool pointerOverUi_ = false;
    Handle<Button> pressed_;
    Handle<ScrollRect> dragging_;
    Vec2 pressAt_;
    Vec2 lastPointer_;
    bool dragStarted_ = false;
    Vec2 lastAskedAt_;
    bool askedBefore_ = false;
};

}  // namespace ruvi
