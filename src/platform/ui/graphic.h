#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen_quad.h"

namespace ruvi {

class ITextMeasurer;
class IRenderTarget;
class RectTransform;
class ScreenGeometry;

// What a UI graphic draws with.
struct UiDrawContext {
    DrawList& list;
    const ScreenGeometry& screen;
    IRenderTarget* target = nullptr;  // nullptr in tests without a backend
    ITextMeasurer& measurer;
    float alpha = 1;  // product of the CanvasGroups above
};

// A visible UI element on an object with a RectTransform (added when missing). With
// raycastTarget it catches the pointer: IsPointerOverUi and buttons see it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& Rect() const;
    virtual void Draw(const UiDrawContext& context) = 0;
    // The canvas point (canvas units) lies inside the rectangle as turned and scaled.
    bool Contains(Vec2 canvasPoint) const;

protected:
    void Awake() override;
    // Screen placement of a local rectangle (min corner, size) of this object.
    ScreenQuad ToScreen(const ScreenGeometry& screen, Vec2 localMin, Vec2 size) const;
    // The colour drawn: `color` times the groups' alpha, dimmed on a switched-off Button.
    Color DrawnColor(const UiDrawContext& context) const;
};

}  // namespace ruvi
