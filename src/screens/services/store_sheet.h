#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/services/in_app_store.h"
#include "screens/services/service_sheet.h"

namespace ruvi {

class Button;
class GameObject;
class Scene;
class ShadowText;

// The local store's own payment sheet, drawn over every game screen as a store's sheet is: what
// is bought, for how much, and Pay / Cancel. It answers the store once per question; a tap beside
// the sheet cancels.
class StoreSheet final : public Component, public IPurchaseSheet {
public:
    static constexpr int SORTING_ORDER = SERVICE_SHEET_SORTING_ORDER;
    static constexpr const char* NAME = "StoreSheet";

    // Builds the sheet, hidden, on its own canvas at the scene root.
    static StoreSheet& Create(Scene& scene);

    void Ask(const StoreProduct& product, std::function<void(bool confirmed)> answer) override;
    bool IsShown() const;
    // Esc and Back answer a shown sheet as Cancel does; false when it was not shown.
    bool Dismiss();
    Button& PayButton() const { return *pay_; }
    Button& CancelButton() const { return *cancel_; }
    // What the sheet says of the price: the price, or that nothing is charged.
    const ShadowText& PriceLine() const { return *price_; }

private:
    void Answer(bool confirmed);

    Handle<GameObject> panel_;
    Handle<ShadowText> product_;
    Handle<ShadowText> price_;
    Handle<Button> pay_;
    Handle<Button> cancel_;
    std::function<void(bool)> answer_;
};

}  // namespace ruvi
