#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class PlayerState;
class PopupFrame;
class ShadowText;
struct ScreenContext;

// The home screen ("Home" in "Fisher"), opened from the map: the experience going home would
// bank and the income bonus it adds for good; confirming starts the run again at the first
// level and shows the map anew on its next opening.
class HomeMenu : public Component {
public:
    static constexpr const char* NAME = "Home";

    PlayerState* playerState = nullptr;
    Handle<PopupFrame> frame;
    Handle<ShadowText> expText;
    Handle<ShadowText> bonusText;

    void UpdateValues();
    void ExecuteAscending();
    void Hide();

protected:
    void OnEnable() override;
};

HomeMenu& BuildHomeMenu(const ScreenContext& context);

}  // namespace ruvi
