#pragma once

namespace ruvi {

// Told after the current language has changed, so it can redraw its texts. The observer is not
// owned by Localization: it must unregister before it is destroyed.
class ILocalizationObserver {
public:
    virtual ~ILocalizationObserver() = default;
    virtual void Localize() {}
};

}  // namespace ruvi
