#pragma once

#include "platform/core/component.h"
#include <string>

#include "platform/core/handle.h"

namespace ruvi {

class Image;
class Text;

// One badge of the wave panel: the wave's number and its goal fish. The badge's object also has
// a CanvasGroup (its alpha) and a RectTransform (its slot), which the panel moves.
class WaveItem : public Component {
public:
    Handle<Text> waveNumber;
    Handle<Image> fishIcon;
    // The longer side of the icon after native sizing (canvas units); 0 keeps the native size.
    float iconBox = 0;

    // Number (1-based, as shown) and the goal fish's wave icon.
    void Show(int number, const std::string& icon);
};

}  // namespace ruvi
