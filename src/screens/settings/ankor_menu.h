#pragma once

#include <array>
#include <string>

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class GameObject;
class NavigationService;
class Text;

// The quick-access bar: one popup with a tab per side screen (lucky wheel, item boxes, boosts,
// pearls, friends). Each page is a UI element of the "Ankor" category shown inside the bar; the
// title names the tab chosen.
class AnkorMenu : public Component, public ILocalizationObserver {
public:
    static constexpr int TAB_COUNT = 5;
    static constexpr std::array<const char*, TAB_COUNT> titleStrings{"Lucky Wheel", "Item Boxes", "Boost", "Pearl",
                                                                     "Friends"};
    // The pages' UI element names in the "Ankor" category, in tab order.
    static constexpr std::array<const char*, TAB_COUNT> pageNames{"Wheel", "Boxes", "Boost", "Pearls", "Friends"};
    static constexpr const char* ANKOR_CATEGORY = "Ankor";
    // The bar itself, in the "Fisher" category.
    static constexpr const char* ELEMENT_NAME = "Amkor";

    NavigationService* navigation = nullptr;
    Handle<Text> title;
    // The lit head of each tab, in tab order.
    std::array<Handle<GameObject>, TAB_COUNT> tabs;

    void SetTab(int index);
    // The first tab, with its page shown and every other page hidden.
    void SetFirst();
    // A tab head's tap: the tab and its page.
    void Open(int index);
    void Hide();
    int ActiveTab() const { return active_; }
    void Localize() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int active_ = 0;
};

}  // namespace ruvi
