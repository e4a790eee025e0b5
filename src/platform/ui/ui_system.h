#pragma once

#include <optional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/screen_geometry.h"
#include "platform/render/draw_list.h"
#include "platform/ui/text.h"

namespace ruvi {

class Button;
class Canvas;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class IRenderTarget;
class Scene;
class ScrollRect;

// The UI of one scene: the layout pass, the pointer (hit-testing in drawing order, clicks,
// scroll drags, "is the pointer over the UI") and the draw commands of every canvas. The engine
// calls ProcessPointer after input and before the scene's frame step, and LayoutPass and
// BuildDraw after it. Must outlive the scene it is attached to.
//
// The layout runs only when something it depends on changed since the last pass: a RectTransform
// setter or an object switched on or off marks it (MarkLayoutDirty), and the layout groups and
// size fitters the last pass ran are compared with what they were laid out from, so their fields,
// texts and children may also be written directly. Drawing and hit-testing share that one layout.
class UiSystem {
public:
    // Becomes the scene's UiSystem service.
    void Attach(Scene& scene);
    void SetRenderTarget(IRenderTarget* target) { target_ = target; }
    ITextMeasurer& Measurer();

    // Something a layout depends on changed: the next LayoutPass lays out every canvas.
    void MarkLayoutDirty() { layoutDirty_ = true; }
    // The same for the scene's UI system (nothing when the scene has none).
    static void MarkLayoutDirty(const Scene& scene);
    bool NeedsLayout() const;
    // Lays out every active canvas when NeedsLayout; ForceLayoutPass does regardless.
    void LayoutPass();
    void ForceLayoutPass();
    void ProcessPointer();
    // The pointer was over a graphic that catches it, as of the last ProcessPointer.
    bool IsPointerOverUi() const { return pointerOverUi_; }
    static bool IsPointerOverUi(const Scene& scene);
    // The topmost graphic that catches the pointer at a window point, or nullptr.
    Graphic* Raycast(Vec2 screenPoint);
    void BuildDraw(DrawList& list);

private:
    struct Hit {
        Graphic* graphic;
        std::optional<PixelRect> clip;
    };
    std::vector<Canvas*> Canvases() const;
    void Walk(GameObject& object, float alpha, bool blocks, std::optional<PixelRect> clip, DrawList* list,
              std::vector<Hit>* hits);

    Scene* scene_ = nullptr;
    bool layoutDirty_ = true;
    // What the last layout pass ran, to see changes written past the setters.
    std::vector<Handle<LayoutGroup>> laidOutGroups_;
    std::vector<Handle<ContentSizeFitter>> laidOutFitters_;
    IRenderTarget* target_ = nullptr;
    FixedTextMeasurer fixedMeasurer_;
    bool pointerOverUi_ = false;
    Handle<Button> pressed_;
    Handle<ScrollRect> dragging_;
    Vec2 pressAt_;
    Vec2 lastPointer_;
    bool dragStarted_ = false;
};

}  // namespace ruvi
