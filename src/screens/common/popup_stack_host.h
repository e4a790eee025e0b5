#pragma once

#include "platform/core/component.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

// Owns the scene's PopupStack and offers it as a scene service while it exists.
class PopupStackHost : public Component {
public:
    PopupStack stack;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ruvi
