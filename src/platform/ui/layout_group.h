#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace ruvi {

class ITextMeasurer;
class RectTransform;
class Text;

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
    // What the last arrangement worked from has changed since RememberArrangement: a field
    // written, a child moved, resized, scaled, switched on or off, added, taken away or reordered.
    // The UI system asks before it skips a layout pass, so fields written directly count too.
    bool ChangedSinceRemembered() const;
    void RememberArrangement() { Read(remembered_); }

protected:
    struct Cell {
        RectTransform* child;
        Vec2 topLeft;  // relative to the inner top left corner, y downwards
        Vec2 size;
    };
    // Where each child goes and the size the children take together.
    virtual Vec2 Place(std::vector<Cell>& cells, Vec2 innerSize) = 0;
    // The settings of a kind of group that Place reads besides the common ones.
    virtual std::array<float, 5> KindSettings() const { return {}; }

private:
    struct ChildState {
        const GameObject* object;
        bool active;
        Vec3 position;
        Vec3 scale;
        Vec2 size;
        friend bool operator==(const ChildState&, const ChildState&) = default;
    };
    struct Arrangement {
        std::array<float, 7> settings{};
        std::array<float, 5> kind{};
        Vec2 size;
        std::vector<ChildState> children;
        friend bool operator==(const Arrangement&, const Arrangement&) = default;
    };
    void Read(Arrangement& out) const;
    Arrangement remembered_;
    mutable Arrangement scratch_;  // reused by every check, so checking allocates nothing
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
    std::array<float, 5> KindSettings() const override;
};

// Sizes its rectangle to the preferred size of the Text on the same object.
class ContentSizeFitter : public Component {
public:
    bool horizontal = true;
    bool vertical = false;

    void Fit(ITextMeasurer& measurer);
    // The text or these settings differ from when RememberFit was called (see LayoutGroup).
    bool ChangedSinceRemembered() const;
    void RememberFit() { Read(remembered_); }

private:
    struct Fitted {
        const Text* text = nullptr;
        std::string string;
        std::array<float, 2> sizes{};  // font size, line spacing
        std::array<bool, 3> flags{};   // rich text, horizontal, vertical
        Vec2 size;
        friend bool operator==(const Fitted&, const Fitted&) = default;
    };
    void Read(Fitted& out) const;
    Fitted remembered_;
    mutable Fitted scratch_;
};

}  // namespace ruvi
