/*
 * Positions and sizes the children of a layout container, and sizes a rectangle to its text.
 * Arrange collects the active children into cells, lets the group's own Place fill in corners and
 * sizes, then writes the result to the children's transforms. Place works from the inner top left
 * corner with y downwards, and Arrange turns that into local space, where y goes up. Separately,
 * Read takes a snapshot of the inputs, and comparing a fresh one with the remembered one tells
 * whether a layout is out of date.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ruvi {

namespace {

// Room is negative when a child is larger than the space across: at -20, Center gives -10, so it
// overhangs both sides equally, and End lets it overhang at the start.
float AlignOffset(LayoutGroup::Align align, float room) {
    switch (align) {
        case LayoutGroup::Align::Start: return 0;
        case LayoutGroup::Align::Center: return room / 2;
        case LayoutGroup::Align::End: return room;
    }
    return 0;
}

}  // namespace

void LayoutGroup::Arrange() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    std::vector<Cell> cells;
    for (GameObject* child : GetGameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        // The cell starts with the child's current size. Place may replace it, as the grid does,
        // and the loop below then resizes the child.
        if (auto* r = child->GetComponent<RectTransform>()) cells.push_back({r, {}, r->Size()});
    }
    const Vec2 size = rect->Size();
    const Vec2 inner{size.x - paddingLeft - paddingRight, size.y - paddingTop - paddingBottom};
    const Vec2 used = Place(cells, inner);
    if (fitContainer) {
        // Grows and shrinks about its pivot: a list with its pivot at the top grows downwards.
        rect->SetSize({used.x + paddingLeft + paddingRight, used.y + paddingTop + paddingBottom});
    }
    // Read again because fitting may have changed the size, and the corners below must be those of
    // the final rectangle.
    const Vec2 placed = rect->Size();
    const Vec2 min = rect->LocalMin(placed);
    const float top = min.y + placed.y - paddingTop;
    const float left = min.x + paddingLeft;
    for (const Cell& cell : cells) {
        RectTransform& r = *cell.child;
        // Resizing the container may have moved the child's anchor. Taking up that shift now keeps
        // a later Sync from adding it on top of the position set below.
        r.Sync();
        if (!(r.Size() == cell.size)) r.SetSize(cell.size);
        // Measured after the resize, as it depends on the size. A 100 by 40 child with a centred
        // pivot and scale 1 has its minimum at (-50, -20), so its pivot lands 50 right of and 20
        // below the cell's corner.
        const Vec2 childMin = r.LocalMin();
        Transform& t = r.GetTransform();
        const Vec3 scale = t.LocalScale();
        const Vec3 old = t.LocalPosition();
        // Put the child's top left corner on its cell's.
        t.SetLocalPosition({left + cell.topLeft.x - childMin.x * scale.x,
                            top - cell.topLeft.y - (childMin.y + cell.size.y) * scale.y, old.z});
    }
}

void LayoutGroup::Read(Arrangement& a) const {
    a.settings = {paddingLeft,
                  paddingRight,
                  paddingTop,
                  paddingBottom,
                  spacing,
                  static_cast<float>(childAlignment),
                  fitContainer ? 1.0f : 0.0f};
    a.kind = KindSettings();
    const auto* rect = GetComponent<RectTransform>();
    a.size = rect ? rect->Size() : Vec2{};
    a.children.clear();
    for (const GameObject* child : GetGameObject().Children()) {
        // Inactive children and those without a RectTransform are recorded too, the latter with
        // zero geometry, so switching, adding or reordering them shows up in the comparison.
        ChildState c{child, child->ActiveSelf(), {}, {}, {}};
        if (const auto* r = child->GetComponent<RectTransform>()) {
            c.position = child->GetTransform().LocalPosition();
            c.scale = child->GetTransform().LocalScale();
            c.size = r->Size();
        }
        a.children.push_back(c);
    }
}

bool LayoutGroup::ChangedSinceRemembered() const {
    Read(scratch_);
    return !(scratch_ == remembered_);
}

Vec2 VerticalLayoutGroup::Place(std::vector<Cell>& cells, Vec2 innerSize) {
    float y = 0;
    float widest = 0;
    for (auto& c : cells) widest = std::max(widest, c.size.x);
    // A fitted container is about to take the widest child's width, so alignment uses that and not
    // the width it has now.
    const float across = fitContainer ? widest : innerSize.x;
    for (auto& c : cells) {
        c.topLeft = {AlignOffset(childAlignment, across - c.size.x), y};
        y += c.size.y + spacing;
    }
    // The loop adds a gap after the last child as well, which is taken off here: heights 30 and 20
    // with spacing 5 leave y at 60 and return 55. With no cells there is no gap to remove.
    return {widest, cells.empty() ? 0.0f : y - spacing};
}

Vec2 HorizontalLayoutGroup::Place(std::vector<Cell>& cells, Vec2 innerSize) {
    float x = 0;
    float tallest = 0;
    for (auto& c : cells) tallest = std::max(tallest, c.size.y);
    const float across = fitContainer ? tallest : innerSize.y;
    for (auto& c : cells) {
        // Cell y runs downwards, so Start aligns to the top edge and End to the bottom.
        c.topLeft = {x, AlignOffset(childAlignment, across - c.size.y)};
        x += c.size.x + spacing;
    }
    return {cells.empty() ? 0.0f : x - spacing, tallest};
}

Vec2 GridLayoutGroup::Place(std::vector<Cell>& cells, Vec2 innerSize) {
    int perRow = columns;
    if (perRow <= 0) {
        // N cells need N - 1 gaps, so one gap is added to the width before dividing: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3. A width too small for one cell still
        // gets one column.
        perRow = std::max(1, static_cast<int>(std::floor((innerSize.x + cellSpacing.x) / (cellSize.x + cellSpacing.x))));
    }
    int index = 0;
    for (auto& c : cells) {
        const int col = index % perRow;
        const int row = index / perRow;
        c.topLeft = {static_cast<float>(col) * (cellSize.x + cellSpacing.x),
                     static_cast<float>(row) * (cellSize.y + cellSpacing.y)};
        c.size = cellSize;
        ++index;
    }
    const int count = static_cast<int>(cells.size());
    const int usedColumns = std::min(count, perRow);
    // Rounds up: 5 cells at 3 per row give (5 + 2) / 3 = 2 rows.
    const int rows = count == 0 ? 0 : (count + perRow - 1) / perRow;
    auto span = [](int n, float cell, float gap) { return n == 0 ? 0.0f : static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap; };
    return {span(usedColumns, cellSize.x, cellSpacing.x), span(rows, cellSize.y, cellSpacing.y)};
}

// A new grid field that Place reads must be added here too, or writing it would not count as a
// change.
std::array<float, 5> GridLayoutGroup::KindSettings() const {
    return {cellSize.x, cellSize.y, cellSpacing.x, cellSpacing.y, static_cast<float>(columns)};
}

void ContentSizeFitter::Read(Fitted& f) const {
    const auto* rect = GetComponent<RectTransform>();
    const auto* text = GetComponent<Text>();
    f.size = rect ? rect->Size() : Vec2{};
    f.text = text;
    // The characters are copied because the Text pointer stays the same when its string is edited.
    f.string.assign(text ? text->GetText() : std::string_view{});
    f.sizes = {text ? text->fontSize : 0.0f, text ? text->lineSpacing : 0.0f};
    f.flags = {text && text->richText, horizontal, vertical};
}

bool ContentSizeFitter::ChangedSinceRemembered() const {
    Read(scratch_);
    return !(scratch_ == remembered_);
}

void ContentSizeFitter::Fit(ITextMeasurer& measurer) {
    auto* text = GetComponent<Text>();
    auto* rect = GetComponent<RectTransform>();
    if (!text || !rect) return;
    const Vec2 preferred = text->PreferredSize(measurer);
    const Vec2 size = rect->Size();
    // An axis that is switched off is passed its present size, so it keeps it.
    rect->SetSize({horizontal ? preferred.x : size.x, vertical ? preferred.y : size.y});
}

}  // namespace ruvi
