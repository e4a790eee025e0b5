#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"

namespace ruvi {

class Button;
class ShadowText;

// The look of an outside service's own dialog (the store's payment sheet, the social login):
// light, in the service's colours rather than the game's, rising from the bottom of the screen
// over every game screen, with two lines of detail and a confirm and a cancel button. A tap beside
// the sheet counts as cancel.
struct ServiceSheetParts {
    GameObject& panel;  // shown while the service asks
    ShadowText& headline;
    ShadowText& detail;
    Button& confirm;
    Button& cancel;
    Button& beside;
};

// Over every game screen and popup.
constexpr int SERVICE_SHEET_SORTING_ORDER = 900;

// A sheet's root object: its own canvas over the game's, holding the `Sheet` component.
template <typename Sheet>
Sheet& CreateServiceSheetRoot(Scene& scene, const char* name) {
    Sheet* sheet = nullptr;
    scene.CreateObject(name, nullptr, [&sheet](GameObject& root) {
        root.AddComponent<Canvas>().sortingOrder = SERVICE_SHEET_SORTING_ORDER;
        sheet = &root.AddComponent<Sheet>();
    });
    return *sheet;
}

// Builds the parts under `root` (an object with its own Canvas), hidden. The captions are text
// keys.
ServiceSheetParts BuildServiceSheet(GameObject& root, const std::string& titleKey, const std::string& confirmKey,
                                    const std::string& cancelKey);

}  // namespace ruvi
