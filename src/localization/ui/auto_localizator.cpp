/*
 * Sets the object's Text to the phrase keyed by the object's name, on enabling and at each
 * language change while enabled.
 */
#include "localization/ui/auto_localizator.h"

#include <spdlog/spdlog.h>

#include "localization/localization.h"
#include "platform/ui/text.h"

namespace ruvi {

void AutoLocalizator::OnEnable() {
    Localization::AddObserver(this);
    // Registering does not call back, so the language already current is applied here.
    Localize();
}

void AutoLocalizator::OnDisable() { Localization::RemoveObserver(this); }

void AutoLocalizator::Localize() {
    Text* text = GetComponent<Text>();
    if (text == nullptr) {
        spdlog::warn("AutoLocalizator on '{}' has no Text to localize", GetGameObject().Name());
        return;
    }
    text->SetText(Localization::GetString(GetGameObject().Name()));
}

}  // namespace ruvi
