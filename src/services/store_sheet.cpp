/*
 * Shows what a purchase costs and returns the player's yes or no. Create builds the sheet hidden
 * and wires Pay to true, and both Cancel and the dim layer to false. Ask keeps the callback, fills
 * in the product and the price and shows the panel; Answer hides it and makes the call. Ask uses
 * the stored handles without a check, so the component has to come from Create.
 */
#include "services/store_sheet.h"

#include <fmt/format.h>

#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "localization/localization.h"
#include "localization/ui/auto_localizator.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "services/price_text.h"

namespace ruvi {

namespace {

constexpr Vec2 SHEET{1000, 640};
constexpr Color SHEET_BACK = Color::Rgb(0xF4, 0xF6, 0xFA);
constexpr Color INK = Color::Rgb(0x1E, 0x2D, 0x3D);
constexpr Color PAY = Color::Rgb(0x1F, 0x7A, 0xE0);
constexpr Color CANCEL = Color::Rgb(0x9A, 0xA6, 0xB2);

Button& SheetButton(GameObject& parent, const char* key, const UiPlace& place, Color color) {
    Image& face = UiImage(parent, std::string(key) + "Button", place, "", color, place.size.y / 2);
    face.raycastTarget = true;
    auto& button = face.GetGameObject().AddComponent<Button>();
    ShadowText& label =
        UiLabel(face.GetGameObject(), key, {{0.5f, 0.5f}, {0, 0}, place.size}, 46, TextAlignment::MiddleCenter);
    label.GetGameObject().AddComponent<AutoLocalizator>();
    return button;
}

}  // namespace

StoreSheet& StoreSheet::Create(Scene& scene) {
    StoreSheet* sheet = nullptr;
    // CreateObject runs the lambda before it returns, which is why `sheet` can be used right
    // below.
    scene.CreateObject("StoreSheet", nullptr, [&sheet](GameObject& root) {
        root.AddComponent<Canvas>().sortingOrder = SORTING_ORDER;
        sheet = &root.AddComponent<StoreSheet>();
    });
    GameObject& root = sheet->GetGameObject();
    GameObject& panel = UiBox(root, "Panel", {});
    panel.GetComponent<RectTransform>()->Stretch();
    Image& dim = UiImage(panel, "Dim", {}, "", Color::Rgb(0, 0, 0, 150));
    dim.Rect().Stretch();
    dim.raycastTarget = true;
    dim.GetGameObject().AddComponent<Button>().AddListener([sheet] { sheet->Answer(false); });

    // A sheet that rises from the bottom of the screen, in the store's colours, not the game's.
    Image& card = UiImage(panel, "Sheet", {{0.5f, 0}, {0, 20}, SHEET}, "", SHEET_BACK, 40);
    // Stops taps on the card's empty area from reaching the dim layer, where they would cancel the
    // purchase.
    card.raycastTarget = true;
    GameObject& c = card.GetGameObject();
    ShadowText& title =
        UiLabel(c, "storeSheetTitle", {{0.5f, 1}, {0, -30}, {SHEET.x - 80, 70}}, 44, TextAlignment::MiddleLeft, INK);
    title.outline = 0;
    title.shadowColor = Color::Rgb(0, 0, 0, 0);
    title.GetGameObject().AddComponent<AutoLocalizator>();
    ShadowText& product =
        UiLabel(c, "Product", {{0.5f, 1}, {0, -130}, {SHEET.x - 80, 90}}, 56, TextAlignment::MiddleLeft, INK);
    ShadowText& price =
        UiLabel(c, "Price", {{0.5f, 1}, {0, -230}, {SHEET.x - 80, 80}}, 50, TextAlignment::MiddleLeft, PAY);
    // These two get the title's plain look but no AutoLocalizator, since Ask sets finished text on
    // them.
    for (ShadowText* text : {&product, &price}) {
        text->outline = 0;
        text->shadowColor = Color::Rgb(0, 0, 0, 0);
    }
    sheet->pay_ = &SheetButton(c, "storePay", {{1, 0}, {-40, 50}, {420, 130}}, PAY);
    sheet->cancel_ = &SheetButton(c, "storeCancel", {{0, 0}, {40, 50}, {420, 130}}, CANCEL);
    sheet->pay_->AddListener([sheet] { sheet->Answer(true); });
    sheet->cancel_->AddListener([sheet] { sheet->Answer(false); });
    sheet->panel_ = &panel;
    sheet->product_ = &product;
    sheet->price_ = &price;
    panel.SetActive(false);
    return *sheet;
}

void StoreSheet::Ask(const StoreProduct& product, std::function<void(bool confirmed)> answer) {
    answer_ = std::move(answer);
    // Both texts are set before the panel is shown, so the sheet does not open with the previous
    // product on it.
    product_->SetText(Localization::GetStringWithInt("storePearlPack", product.pearls));
    price_->SetText(PriceText(product.price, product.currency));
    panel_->SetActive(true);
}

bool StoreSheet::IsShown() const {
    // An empty handle, as before Create fills it, counts as not shown.
    return panel_ && panel_->ActiveInHierarchy();
}

void StoreSheet::Answer(bool confirmed) {
    // Without an open question there is no callback, so a second tap does nothing.
    if (!answer_) return;
    auto answer = std::move(answer_);
    // A moved-from std::function is in an unspecified state; clearing it makes the check above
    // reliable. This and the hiding come before the call, so the callback may ask the next
    // question at once.
    answer_ = nullptr;
    panel_->SetActive(false);
    answer(confirmed);
}

}  // namespace ruvi
