#pragma once

#include "localization/localization_observer.h"
#include "platform/core/component.h"

namespace ruvi {

// Keeps the Text on its own object in the current language; the text key is the object's name.
// Only active localizators listen, so one that wakes up later localizes itself then.
class AutoLocalizator : public Component, public ILocalizationObserver {
public:
    void Localize() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ruvi
