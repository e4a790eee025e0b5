#pragma once

#include <string>

#include "ui_kit/hud_widgets.h"

namespace ruvi {

class Button;
class GameObject;
class Image;
class ShadowText;
struct KitContext;

// A button of the screens: a face (art name, or a rounded panel of `faceColor` without one)
// that takes the pointer and clicks with the "click" sound, and a label across it.
struct TextButton {
    Button& button;
    Image& face;
    ShadowText& label;
};

// With a `textKey` the label is localized (its object is named after the key and follows every
// language switch); without one the screen sets the label's text itself.
TextButton UiTextButton(const KitContext& context, GameObject& parent, const std::string& name, const UiPlace& place,
                        const std::string& art, const std::string& textKey, float fontSize = 44);
// A square icon that clicks (the close cross, arrows, info marks).
Button& UiIconButton(const KitContext& context, GameObject& parent, const std::string& name, const UiPlace& place,
                     const std::string& icon);
// A localized label: the object is named after `key` and keeps the text in the current language.
ShadowText& UiLocalizedLabel(GameObject& parent, const std::string& key, const UiPlace& place, float fontSize,
                             TextAlignment alignment, Color color = Color::White());

}  // namespace ruvi
