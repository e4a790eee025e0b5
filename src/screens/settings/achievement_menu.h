#pragma once

#include <array>

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class GameObject;
class Image;
class PlayerState;
class RowList;
class TabStrip;
struct FishTemplate;
struct ScreenContext;

// The achievements: every fish kind in three tabs (fish, bosses, rare bosses) with the
// reputation its first catch is worth, in colour once caught and dark with a lock before.
class AchievementMenu : public Component, public ILocalizationObserver {
public:
    static constexpr const char* NAME = "Achievements";

    const ScreenContext* context = nullptr;
    PlayerState* playerState = nullptr;
    Handle<TabStrip> tabs;
    Handle<RowList> itemRoot;

    void SetTab(int tab);
    void FillItems();
    int ActiveTab() const { return activeTab_; }
    void Localize() override { FillItems(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillRow(GameObject& row, const FishTemplate& fish);

    int activeTab_ = 0;
};

// Builds the screen (a popup named AchievementMenu::NAME) on its first tab.
AchievementMenu& BuildAchievementMenu(const ScreenContext& context);

}  // namespace ruvi
