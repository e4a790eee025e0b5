#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace ruvi {

bool Button::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
    }
    return true;
}

void Button::Click() {
    if (!IsInteractable()) return;
    // A listener may add or clear listeners (or close the screen); run the ones there now.
    auto listeners = listeners_;
    for (auto& l : listeners) l();
}

}  // namespace ruvi
