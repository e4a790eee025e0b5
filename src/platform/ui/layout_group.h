#pragma once

#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace ruvi {

class ITextMeasurer;
class RectTransform;

// Places the active children with a RectTransform in a row, a column or a grid, inside padding,
// with spacing between them; with fitContainer it then sizes its own rectangle to hold them all
// (about its pivot). Runs in the layout pass before drawing, or at once through
// LayoutRebuilder::ForceRebuild.
class LayoutGroup : public Component {
public:
    enum class Align { Start, Center, End };  // across the direction of the layout

    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 0;
    Align childAlignment = Align::Start;
    bool fitContainer = true;

    // Lays out the children (their own sizes already settled).
    void Arrange();

protected:
    struct Cell {
        RectTransform* child;
        Vec2 topLeft;  // relative to the inner top left corner, y downwards
        Vec2 size;
    };
    // Where each child goes and the size the children take together.
    virtual Vec2 Place(std::vector<Cell>& cells, Vec2 innerSize) = 0;
};

class VerticalLayoutGroup : public LayoutGroup {
protected:
    Vec2 Place(std::vector<Cell>& cells, Vec2 innerSize) override;
};

class HorizontalLayoutGroup : public LayoutGroup {
protected:
    Vec2 Place(std::vector<Cell>& cells, Vec2 innerSize) override;
};

// Cells of cellSize in rows of `columns` (0: as many as fit the width), row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    int columns = 0;

protected:
    Vec2 Place(std::vector<Cell>& cells, Vec2 innerSize) override;
};

// Sizes its rectangle to the preferred size of the Text on the same object.
class ContentSizeFitter : public Component {
public:
    bool horizontal = true;
    bool vertical = false;

    void Fit(ITextMeasurer& measurer);
};

}  // namespace ruvi
