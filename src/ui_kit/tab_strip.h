#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class Button;
class Image;
struct KitContext;
struct UiPlace;

// A row of tabs of which one is selected: the selected tab is lit, the others dimmed, and a tap
// on a tab selects it and tells `onSelect`. Selecting the tab already selected tells it again
// (screens refresh their page on it).
class TabStrip : public Component {
public:
    std::function<void(int index)> onSelect;

    void Select(int index);
    int Selected() const { return selected_; }
    int Count() const { return static_cast<int>(faces_.size()); }
    // The tab's face; its Button is on the same object.
    Image* Tab(int index) const;
    void AddTab(Image& face);

private:
    void Paint();

    std::vector<Handle<Image>> faces_;
    int selected_ = -1;
};

// One tab: a localized caption and/or an icon (either may be empty).
struct TabLook {
    std::string textKey;
    std::string icon;
};

// Tabs of equal width side by side over `place`, the first one selected (without telling
// onSelect, which is not set yet).
TabStrip& UiTabStrip(const KitContext& context, GameObject& parent, const std::string& name, const UiPlace& place,
                     const std::vector<TabLook>& tabs);

}  // namespace ruvi
