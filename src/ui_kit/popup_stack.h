#pragma once

#include <vector>

#include "platform/core/handle.h"

namespace ruvi {

class PopupFrame;
class Scene;

// The popups open now, in the order they opened: the last is the one on top, which Escape and
// the back action close. A scene service; each PopupFrame adds itself while it is active.
class PopupStack {
public:
    // The stack of the scene, or nullptr when the scene has none.
    static PopupStack* Find(const Scene& scene);

    void Push(PopupFrame& frame);
    void Remove(const PopupFrame& frame);
    // Closes the top popup (with its animation); false when none is open.
    bool CloseTop();
    bool AnyOpen() const;
    PopupFrame* Top() const;
    std::vector<PopupFrame*> Open() const;

private:
    std::vector<Handle<PopupFrame>> open_;
};

}  // namespace ruvi
