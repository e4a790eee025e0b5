/*
 * Fills a scrolling column with rows and keeps handles to them. UiRowList builds the view with its
 * scroll rect and, under it, a column whose vertical layout stacks the rows. Rebuild clears the
 * old rows, makes and fills the new ones in index order, and only then forces the layout and sets
 * the scroll.
 */
#include "ui_kit/row_list.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui_kit/hud_widgets.h"

namespace ruvi {

void RowList::Clear() {
    for (Handle<GameObject>& row : rows_) {
        if (GameObject* object = row.Get()) {
            // Out of the layout and the pointer now; freed at the end of the frame.
            object->SetActive(false);
            GetScene().Destroy(*object);
        }
    }
    rows_.clear();
}

void RowList::Rebuild(int count, const RowBuilder& build) {
    Clear();
    RectTransform* column = content.Get();
    // The old rows are cleared even when there is no column to build into.
    if (column == nullptr) return;
    Scene& scene = GetScene();
    for (int i = 0; i < count; ++i) {
        GameObject* row = nullptr;
        if (!rowTemplate.empty()) row = scene.Instantiate(rowTemplate, &column->GetGameObject());
        // This also catches a template that Instantiate could not supply, so the builder is handed
        // a row in either case.
        if (row == nullptr)
            row = &UiBox(column->GetGameObject(), "Row" + std::to_string(i), {{0.5f, 1}, {0, 0}, rowSize});
        rows_.emplace_back(row);
        build(*row, i);
    }
    // The layout comes before the scroll, since the scroll range depends on the height the rows
    // give the column; position 1 is the top.
    LayoutRebuilder::ForceRebuild(GetGameObject());
    if (ScrollRect* view = scroll.Get()) view->SetVerticalNormalizedPosition(1);
}

void RowList::Adopt(GameObject& row) {
    // The row is recorded but not moved in the tree, so it must already be under `content`. No
    // scroll is set here, unlike in Rebuild.
    rows_.emplace_back(&row);
    LayoutRebuilder::ForceRebuild(GetGameObject());
}

std::vector<GameObject*> RowList::Rows() const {
    std::vector<GameObject*> live;
    for (const Handle<GameObject>& row : rows_) {
        if (GameObject* object = row.Get()) live.push_back(object);
    }
    return live;
}

RowList& UiRowList(GameObject& parent, const std::string& name, const UiPlace& place, Vec2 rowSize, float spacing) {
    GameObject& view = UiBox(parent, name, place);
    // An unseen surface, so a drag that starts between two rows still moves the list.
    view.AddComponent<Image>().color = {0, 0, 0, 0};
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& column = UiBox(view, "Content", {{0.5f, 1}, {0, 0}, {place.size.x, 0}});
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = LayoutGroup::Align::Center;
    // Half a gap at each end: a spacing of 20 leaves 10 above the first row and 10 below the last.
    layout.paddingTop = spacing / 2;
    layout.paddingBottom = spacing / 2;
    scroll.content = column.GetComponent<RectTransform>();
    auto& list = view.AddComponent<RowList>();
    list.scroll = &scroll;
    list.content = scroll.content;
    list.rowSize = rowSize;
    return list;
}

}  // namespace ruvi
