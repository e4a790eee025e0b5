#pragma once

#include "platform/core/component.h"

namespace ruvi {

// Transparency and input for a whole UI subtree: alpha multiplies into every graphic below;
// `interactable` false turns off the buttons below; `blocksRaycasts` false lets the pointer
// through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace ruvi
