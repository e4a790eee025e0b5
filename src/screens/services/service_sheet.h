#pragma once

#include <string>

namespace ruvi {

class Button;
class GameObject;
class Scene;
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

// Builds the parts under `root` (an object with its own Canvas), hidden. The captions are text
// keys.
ServiceSheetParts BuildServiceSheet(GameObject& root, const std::string& titleKey, const std::string& confirmKey,
                                    const std::string& cancelKey);

}  // namespace ruvi
