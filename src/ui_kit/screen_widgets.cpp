/*
 * Assembles clickable widgets from plain images, labels and buttons. Both button makers turn an
 * image into a pointer target, put a Button on its object and pass it through ClickSound. A
 * caption with a text key is built by UiLocalizedLabel, one without by UiLabel.
 */
#include "ui_kit/screen_widgets.h"

#include "localization/ui/auto_localizator.h"
#include "platform/audio/sound_service.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui_kit/kit_context.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

void ClickSound(const KitContext& context, Button& button) {
    // The listener captures the service's address and not the context, so the context need not
    // outlive this call, but the service must outlive the button.
    SoundService* sound = &context.sound;
    button.AddListener([sound] { sound->Play("click", 1, 1); });
}

}  // namespace

TextButton UiTextButton(const KitContext& context, GameObject& parent, const std::string& name, const UiPlace& place,
                        const std::string& art, const std::string& textKey, float fontSize) {
    // Without art the radius is half the height, which makes the ends fully round: 40 on a button
    // 80 high.
    Image& face = UiImage(parent, name, place, art, Color::White(), art.empty() ? place.size.y / 2 : 0);
    if (art.empty()) face.color = HudColors::AQUA;
    face.raycastTarget = true;
    auto& button = face.GetGameObject().AddComponent<Button>();
    ClickSound(context, button);
    // The caption keeps 12 units clear at each side, so a button 300 wide leaves it 276.
    const UiPlace inside{{0.5f, 0.5f}, {0, 2}, {place.size.x - 24, place.size.y}};
    ShadowText& label =
        textKey.empty()
            ? UiLabel(face.GetGameObject(), "Label", inside, fontSize, TextAlignment::MiddleCenter)
            : UiLocalizedLabel(face.GetGameObject(), textKey, inside, fontSize, TextAlignment::MiddleCenter);
    // These are plain references, valid only while the button's objects exist.
    return {button, face, label};
}

Button& UiIconButton(const KitContext& context, GameObject& parent, const std::string& name, const UiPlace& place,
                     const std::string& icon) {
    Image& face = UiImage(parent, name, place, icon);
    face.raycastTarget = true;
    auto& button = face.GetGameObject().AddComponent<Button>();
    ClickSound(context, button);
    return button;
}

ShadowText& UiLocalizedLabel(GameObject& parent, const std::string& key, const UiPlace& place, float fontSize,
                             TextAlignment alignment, Color color) {
    ShadowText& label = UiLabel(parent, key, place, fontSize, alignment, color);
    label.GetGameObject().AddComponent<AutoLocalizator>();
    return label;
}

}  // namespace ruvi
