/*
 * Shows what is being bought and at what price, and reports pay or cancel through a callback.
 * Create wires the shared sheet's parts once; each Ask then fills in the product and price before
 * showing the panel. Buttons, taps beside the sheet and Dismiss all end in Answer, so hiding and
 * calling back happen in one place.
 */
#include "screens/services/store_sheet.h"

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "screens/services/price_text.h"
#include "screens/services/service_sheet.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {
namespace {

constexpr float DETAIL_HEIGHT = 130;

}  // namespace

StoreSheet& StoreSheet::Create(Scene& scene) {
    StoreSheet* sheet = &CreateServiceSheetRoot<StoreSheet>(scene, NAME);
    ServiceSheetParts parts = BuildServiceSheet(sheet->GetGameObject(), "storeSheetTitle", "storePay", "storeCancel");
    parts.confirm.AddListener([sheet] { sheet->Answer(true); });
    parts.cancel.AddListener([sheet] { sheet->Answer(false); });
    parts.beside.AddListener([sheet] { sheet->Answer(false); });
    sheet->panel_ = &parts.panel;
    sheet->product_ = &parts.headline;
    sheet->price_ = &parts.detail;
    // "Nothing is charged" is a sentence: it may take two lines where a price takes one.
    parts.detail.wrap = true;
    // Grows the line from 80 to 130, so it ends 360 below the card's top; the buttons begin at
    // 460.
    parts.detail.Rect().SetSizeDelta({parts.detail.Rect().Size().x, DETAIL_HEIGHT});
    sheet->pay_ = &parts.confirm;
    sheet->cancel_ = &parts.cancel;
    return *sheet;
}

// The texts are set before the panel appears, so the previous product is not seen. A free product
// gets a sentence in place of a price.
void StoreSheet::Ask(const StoreProduct& product, std::function<void(bool confirmed)> answer) {
    answer_ = std::move(answer);
    product_->SetText(Localization::GetStringWithInt("storePearlPack", product.pearls));
    price_->SetText(product.IsFree() ? Localization::GetString("storeNothingCharged")
                                     : PriceText(product.price, product.currency));
    panel_->SetActive(true);
}

bool StoreSheet::IsShown() const {
    return panel_ && panel_->ActiveInHierarchy();
}

bool StoreSheet::Dismiss() {
    if (!IsShown()) return false;
    Answer(false);
    return true;
}

void StoreSheet::Answer(bool confirmed) {
    if (!answer_) return;
    // Clearing the stored callback and hiding the panel come before the call, so a callback that
    // asks about another product leaves the new sheet open.
    auto answer = std::move(answer_);
    answer_ = nullptr;
    panel_->SetActive(false);
    answer(confirmed);
}

}  // namespace ruvi
