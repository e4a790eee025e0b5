#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class Button;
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
    Handle<ShadowText> needText;  // why the way home is shut, while it is
    Handle<Button> goButton;  // interactable only while going home is allowed

    // What going home does to fish pay: "×1.0 → ×3.2".
    static std::string GainText(const PlayerState& state);
    // A factor on fish pay as the ascent texts write it: "×3.2".
    static std::string FactorText(double factor);

    void UpdateValues();
    void ExecuteAscending();
    void Hide();

protected:
    void OnEnable() override;
};

HomeMenu& BuildHomeMenu(const ScreenContext& context);

}  // namespace ruvi
