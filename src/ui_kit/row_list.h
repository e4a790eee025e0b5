#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

namespace ruvi {

class GameObject;
class RectTransform;
class ScrollRect;
struct UiPlace;

// A scrolling column of rows. Rebuild throws the old rows away (they stop drawing and taking the
// pointer at once, and are freed at the end of the frame) and makes new ones, each a copy of
// `rowTemplate` when one is set or else an empty box of `rowSize`, handed to the builder to fill
// in; the column is laid out at once and scrolled to its top.
class RowList : public Component {
public:
    using RowBuilder = std::function<void(GameObject& row, int index)>;

    Handle<ScrollRect> scroll;
    Handle<RectTransform> content;
    Vec2 rowSize{900, 160};
    std::string rowTemplate;

    void Rebuild(int count, const RowBuilder& build);
    void Clear();
    // Takes a row the screen built under `content` itself (a list that grows a row at a time);
    // it is laid out at once.
    void Adopt(GameObject& row);
    // The live rows, top first.
    std::vector<GameObject*> Rows() const;

private:
    std::vector<Handle<GameObject>> rows_;
};

// A scroll view over `place` whose content stacks its rows top down with `spacing` between.
RowList& UiRowList(GameObject& parent, const std::string& name, const UiPlace& place, Vec2 rowSize, float spacing);

}  // namespace ruvi
