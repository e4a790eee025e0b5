#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class GameObject;
class Image;
class ShadowText;
struct UiPlace;

// A bar that fills from the left with a label across it (quest progress, fishnet content,
// copies against the next item level). A fraction that is not a number shows an empty bar; one
// outside 0..1 is held at the nearer end.
class ProgressBar : public Component {
public:
    Handle<Image> fill;
    Handle<ShadowText> label;

    void SetFraction(double fraction);
    float Fraction() const;
    void SetLabel(const std::string& text);
};

ProgressBar& UiProgressBar(GameObject& parent, const std::string& name, const UiPlace& place, float fontSize);

}  // namespace ruvi
