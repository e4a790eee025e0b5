/*
 * Keeps a row of button faces and one index as the selection. AddTab hooks a face's Button to
 * Select, which stores the index, repaints and then calls onSelect; Paint derives each colour from
 * the index alone.
 */
#include "ui_kit/tab_strip.h"

#include <cassert>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Color SELECTED = HudColors::AQUA;
constexpr Color IDLE = Color::Rgb(0x2A, 0x5E, 0x84);
constexpr float GAP = 12;

}  // namespace

void TabStrip::AddTab(Image& face) {
    const int index = Count();
    faces_.emplace_back(&face);
    // The face must already carry a Button. The captured index is the face's place in faces_, so
    // the order must not change later, and the strip must outlive the listener.
    face.GetComponent<Button>()->AddListener([this, index] { Select(index); });
    if (selected_ < 0) selected_ = 0;
    Paint();
}

void TabStrip::Select(int index) {
    // The index must belong to an added tab; Tab, by contrast, answers one out of range with
    // nullptr.
    assert(index >= 0 && index < Count());
    selected_ = index;
    Paint();
    // Called last, so a callback that asks Selected() gets the new tab.
    if (onSelect) onSelect(index);
}

Image* TabStrip::Tab(int index) const {
    return index >= 0 && index < Count() ? faces_[index].Get() : nullptr;
}

void TabStrip::Paint() {
    for (int i = 0; i < Count(); ++i) {
        if (Image* face = faces_[i].Get()) face->color = i == selected_ ? SELECTED : IDLE;
    }
}

TabStrip& UiTabStrip(const KitContext& context, GameObject& parent, const std::string& name, const UiPlace& place,
                     const std::vector<TabLook>& tabs) {
    GameObject& row = UiBox(parent, name, place);
    auto& strip = row.AddComponent<TabStrip>();
    const float count = static_cast<float>(tabs.size());
    // Three tabs over 624 units: (624 - 24) / 3 = 200 each, starting at 0, 212 and 424.
    const float width = (place.size.x - GAP * (count - 1)) / count;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const TabLook& look = tabs[i];
        const UiPlace at{{0, 0.5f}, {static_cast<float>(i) * (width + GAP), 0}, {width, place.size.y}};
        TextButton tab = UiTextButton(context, row, "Tab" + std::to_string(i), at, "", look.textKey, 38);
        tab.face.cornerRadius = 24;
        if (!look.icon.empty()) {
            const float side = place.size.y - 20;
            UiImage(tab.face.GetGameObject(), "Icon", {{0, 0.5f}, {14, 0}, {side, side}}, look.icon);
            if (!look.textKey.empty()) {
                // Shifts the caption to make room for the icon: a strip 80 high has an icon of 60
                // and moves it 30 to the right. The 2 keeps the height UiTextButton gave it.
                tab.label.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({side / 2, 2});
            }
        }
        strip.AddTab(tab.face);
    }
    return strip;
}

}  // namespace ruvi
