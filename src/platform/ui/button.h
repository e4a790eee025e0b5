#pragma once

#include <functional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"

namespace ruvi {

// A clickable UI element: a press and a release on it (a graphic of its object or below) clicks
// it. A button that is not interactable, or under a CanvasGroup that is not, ignores the pointer
// and its graphics are drawn dimmed by disabledTint.
class Button : public Component {
public:
    bool interactable = true;
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Interactable here and in every CanvasGroup above, on an active object.
    bool IsInteractable() const;
    // Runs the listeners in the order added, if interactable; the pointer calls this.
    void Click();

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace ruvi
