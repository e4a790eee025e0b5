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
class Graphic;
class IRenderTarget;
class Scene;
class ScrollRect;

// The UI of one scene: the layout pass, the pointer (hit-testing in drawing order, clicks,
// scroll drags, "is the pointer over the UI") and the draw commands of every canvas. The engine
// calls ProcessPointer after input and before the scene's frame step, and BuildDraw after it.
// Must outlive the scene it is attached to.
class UiSystem {
public:
    // Becomes the scene's UiSystem service.
    void Attach(Scene& scene);
    void SetRenderTarget(IRenderTarget* target) { target_ = target; }
    ITextMeasurer& Measurer();

    void LayoutPass();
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
