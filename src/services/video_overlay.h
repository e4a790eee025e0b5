#pragma once

#include "platform/core/component.h"

namespace ruvi {

class Button;
class GameObject;
class Image;
class LocalAdNetwork;
class Scene;
class Text;

// What the player sees while a local rewarded video plays: a dark full-screen panel over
// everything, named for what it is (a rewarded break that stands in for an ad, no ad shown), the
// seconds left, a progress bar and a close control. Closing early ends the break without its
// reward; the panel goes when the break does.
class VideoOverlay final : public Component {
public:
    // Canvas order above every game screen.
    static constexpr int SORTING_ORDER = 1000;

    // Builds the overlay on its own canvas at the scene root; `network` must outlive it.
    static VideoOverlay& Create(Scene& scene, LocalAdNetwork& network);

    bool IsShown() const;
    const Text& Countdown() const { return *countdown_; }
    const Text& Title() const { return *title_; }
    // The close control; the pointer clicks it.
    Button& CloseButton() const { return *closeButton_; }

protected:
    void Update(float dt) override;

private:
    void Refresh();

    LocalAdNetwork* network_ = nullptr;
    GameObject* panel_ = nullptr;
    Text* title_ = nullptr;
    Text* explanation_ = nullptr;
    Text* countdown_ = nullptr;
    Image* progress_ = nullptr;
    Button* closeButton_ = nullptr;
};

}  // namespace ruvi
