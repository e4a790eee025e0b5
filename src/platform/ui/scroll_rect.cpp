/*
 * Moves a content rectangle behind a view and reports where it stands as fractions from 0 to 1.
 * Measure puts both rectangles into comparable extents, and the other methods derive the scroll
 * range from them as content size less view size. Wheel input becomes a distance, the distance
 * becomes a change of fraction, and SetNormalizedPosition does the actual move.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

namespace {

struct Extents {
    Vec2 viewMin, viewSize, contentMin, contentSize;
};

// The content's extents come from its local position and scale, so they are in its parent's space.
// They compare directly with the view's when the content is a direct child of the view.
bool Measure(const ScrollRect& scroll, Extents& e) {
    const auto* view = scroll.GetComponent<RectTransform>();
    const RectTransform* content = scroll.content.Get();
    if (!view || !content) return false;
    e.viewSize = view->Size();
    e.viewMin = view->LocalMin(e.viewSize);
    const Vec3 p = content->GetTransform().LocalPosition();
    const Vec3 s = content->GetTransform().LocalScale();
    const Vec2 size = content->Size();
    const Vec2 localMin = content->LocalMin(size);
    e.contentMin = {p.x + localMin.x * s.x, p.y + localMin.y * s.y};
    e.contentSize = {size.x * s.x, size.y * s.y};
    return true;
}

}  // namespace

Vec2 ScrollRect::NormalizedPosition() const {
    Extents e;
    if (!Measure(*this, e)) return {};
    const float rangeX = e.contentSize.x - e.viewSize.x;
    const float rangeY = e.contentSize.y - e.viewSize.y;
    // Zero means the left or bottom edges meet, one the right or top edges. A view starting at
    // -100 and 200 wide, over content starting at -250 and 500 wide, gives 150 / 300 = 0.5.
    return {rangeX > 0 ? std::clamp((e.viewMin.x - e.contentMin.x) / rangeX, 0.0f, 1.0f) : 0.0f,
            rangeY > 0 ? std::clamp((e.viewMin.y - e.contentMin.y) / rangeY, 0.0f, 1.0f) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Extents e;
    if (!Measure(*this, e)) return;
    const float rangeX = std::max(e.contentSize.x - e.viewSize.x, 0.0f);
    const float rangeY = std::max(e.contentSize.y - e.viewSize.y, 0.0f);
    // With no room to scroll the content sits at the top left.
    const float wantX = e.viewMin.x - std::clamp(position.x, 0.0f, 1.0f) * rangeX;
    // For a view from -100 to 100 and content 80 high, the second branch gives 20, so the
    // content's top meets the view's at 100.
    const float wantY = rangeY > 0 ? e.viewMin.y - std::clamp(position.y, 0.0f, 1.0f) * rangeY
                                   : e.viewMin.y + e.viewSize.y - e.contentSize.y;
    Transform& t = content->GetTransform();
    Vec3 p = t.LocalPosition();
    // An axis the view does not scroll keeps its layout (a column narrower than its view stays
    // centred).
    if (horizontal) p.x += wantX - e.contentMin.x;
    if (vertical) p.y += wantY - e.contentMin.y;
    t.SetLocalPosition(p);
}

void ScrollRect::ScrollBy(Vec2 delta) {
    Extents e;
    if (!Measure(*this, e)) return;
    const float rangeX = e.contentSize.x - e.viewSize.x;
    const float rangeY = e.contentSize.y - e.viewSize.y;
    Vec2 n = NormalizedPosition();
    // The delta is the distance the content moves, and moving it right reveals what lies to the
    // left, hence the minus: 30 over a range of 300 lowers the fraction by 0.1. The range check
    // also avoids dividing by zero.
    if (horizontal && rangeX > 0) n.x -= delta.x / rangeX;
    if (vertical && rangeY > 0) n.y -= delta.y / rangeY;
    // Overshoot needs no handling here, because the fractions are clamped there.
    SetNormalizedPosition(n);
}

void ScrollRect::ScrollByWheel(Vec2 notches) {
    // Rolling away from the player shows what lies above (or, sideways, to the left).
    if (horizontal && !vertical && notches.x == 0) notches = {-notches.y, 0};
    // With a positive WHEEL_STEP, one positive vertical notch moves the content down and so raises
    // the vertical fraction.
    ScrollBy({-notches.x * WHEEL_STEP, -notches.y * WHEEL_STEP});
}

}  // namespace ruvi
