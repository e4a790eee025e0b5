#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

namespace ruvi {

class CanvasGroup;
class Image;
class GameObject;
class ShadowText;
struct ScreenContext;

// The frame of one popup screen, on its root object: it fades and scales the panel in when the
// popup becomes active and out on Close, keeps the popup on the scene's PopupStack while it is
// open, and tells the screen when it has been hidden (by Close, the navigation service or a
// parent going inactive), so a screen can clear its modes or settle what is running. The
// animations run on real time, so a popup opened while the game is paused still appears.
// While it grows in, its backdrop lets the pointer through (a tap aimed at the HUD a moment
// before it came still lands there) and only the panel takes presses; once it starts closing
// nothing of it takes the pointer.
class PopupFrame : public Component {
public:
    static constexpr float OPEN_TIME = 0.18f;
    static constexpr float CLOSE_TIME = 0.12f;

    std::string category;
    std::string name;
    Handle<GameObject> panel;
    Handle<CanvasGroup> group;
    Handle<Image> backdrop;

    // Hides the popup through the navigation service once the close animation has played; the
    // popup stops taking the pointer at once. Nothing happens when it is not open.
    void Close();
    // Active and not on its way out.
    bool IsOpen() const;
    bool IsClosing() const { return closing_; }
    // Still growing in (its backdrop lets the pointer through).
    bool IsOpening() const { return !closing_ && elapsed_ < OPEN_TIME; }
    // Called each time the popup has been hidden, however that happened.
    void OnHidden(std::function<void()> listener) { hiddenListeners_.push_back(std::move(listener)); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void Apply(float progress);
    void CatchPointer(bool backdropToo, bool panelToo);

    bool closing_ = false;
    float elapsed_ = 0;
    std::vector<std::function<void()>> hiddenListeners_;
};

// What BuildPopup makes. `body` is the panel's inside under the title, where the screen builds
// its widgets (its RectTransform stretches over the panel less the title band and margins).
struct Popup {
    GameObject& root;
    PopupFrame& frame;
    GameObject& panel;
    GameObject& body;
    ShadowText& title;
};

struct PopupLook {
    std::string name;             // the UI element name in the navigation service
    Vec2 size{960, 1240};         // the panel, canvas units
    Vec2 offset{0, -60};          // of the panel from the canvas centre
    std::string titleKey;         // localized title (the object is named after the key)
    bool closeButton = true;      // a cross at the top right corner
    bool closeOnBackdrop = true;  // a tap beside the panel closes it
    std::string category = "Fisher";
};

// Builds an inactive popup under the context's canvas: a dark backdrop over the whole canvas that
// takes every press (nothing reaches the water or the HUD behind), the panel with its title and
// close cross, and registers the root with the navigation service under look.category and
// look.name. Show it with navigation.Show(category, name, true) like every other screen.
Popup BuildPopup(const ScreenContext& context, const PopupLook& look);

}  // namespace ruvi
