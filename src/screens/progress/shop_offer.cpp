/*
 * Builds the offer row shared by the pearl shops and keeps its price and button in step with the
 * player's pearls. UiShopOffer lays out the row and returns handles to the parts a page changes
 * later; Refresh then works through those handles. PlayPurchaseEffect is separate and needs only
 * the offer's object.
 */
#include "screens/progress/shop_offer.h"

#include "localization/localization.h"
#include "platform/audio/sound_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tween_manager.h"
#include "platform/services/random_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scene/effect_spawner.h"
#include "screens/common/screen_context.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Color OFFER_BACK = Color::Rgb(0x12, 0x4A, 0x72, 235);

}  // namespace

void ShopOffer::Refresh(int cost, int pearls) const {
    // Holding exactly the price is enough: 50 pearls buy an offer that costs 50.
    const bool affordable = pearls >= cost;
    if (ShadowText* text = this->price.Get()) {
        text->SetText(std::to_string(cost));
        text->color = affordable ? Color::White() : HudColors::CORAL_RED;
    }
    if (Button* button = buy.Get()) button->interactable = affordable;
}

ShopOffer UiShopOffer(const ScreenContext& context, GameObject& parent, const std::string& name, const UiPlace& place,
                      const std::string& picture) {
    Image& back = UiImage(parent, name, place, "", OFFER_BACK, 30);
    GameObject& row = back.GetGameObject();
    const float side = place.size.y - 30;
    UiImage(row, "Picture", {{0, 0.5f}, {20, 0}, {side, side}}, picture);
    const float textLeft = side + 44;
    // The 300 kept free on the right holds the 260 wide button, its margin of 20 and a gap of 20.
    // In a row of 900 by 230 the text starts at 244 and the detail is 356 wide.
    const float textWidth = place.size.x - textLeft - 300;
    // The name runs over the button's column, the button stands below it.
    ShadowText& title = UiLabel(row, "Name", {{0, 1}, {textLeft, -16}, {place.size.x - textLeft - 20, 60}}, 42,
                                TextAlignment::MiddleLeft, HudColors::GOLD_LIGHT);
    title.minFontSize = 30;
    ShadowText& detail =
        UiLabel(row, "Detail", {{0, 0}, {textLeft, 14}, {textWidth, place.size.y - 90}}, 32, TextAlignment::UpperLeft);
    detail.wrap = true;
    TextButton buy = UiTextButton(context, row, "Buy", {{1, 0.5f}, {-20, -24}, {260, 110}}, "button_green", "");
    // The child's name matters: the store page finds it by "Pearl" to hide it.
    UiImage(buy.face.GetGameObject(), "Pearl", {{0, 0.5f}, {18, 0}, {64, 64}}, "icon_pearl");
    buy.label.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({34, 2});
    // The order follows the fields of ShopOffer; the button's own label serves as the price.
    return {&row, &buy.button, &title, &detail, &buy.label};
}

void PlayPurchaseEffect(const ScreenContext& context, GameObject& offer) {
    TweenManager& tweens = context.scene.Tweens();
    // Earlier tweens on the offer are ended first, so two quick purchases do not pull its scale in
    // different directions.
    tweens.KillTweensOf(offer, true);
    Sequence swell = tweens.NewSequence();
    swell.Append(tweens.Scale(offer, 1.3f, 0.15f).SetEase(Ease::OutCubic));
    // The offer grows until 0.15 seconds, holds its size until 0.25 and is back to normal at 0.4.
    swell.Insert(0.25f, tweens.Scale(offer, 1.0f, 0.15f).SetEase(Ease::InCubic));
    context.sound.Play("buy", 1, context.random.Range(1.0f, 1.1f));
    if (EffectSpawner* effects = EffectSpawner::instance) effects->SpawnBanner(Localization::GetString("purchaseDone"));
}

}  // namespace ruvi
