/*
 * Fills one wave badge with its number and icon, passing over a widget whose handle is empty.
 */
#include "hud/wave_item.h"

#include "hud/native_icon.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ruvi {

void WaveItem::Show(int number, const std::string& icon) {
    if (Text* label = waveNumber.Get()) label->SetText(std::to_string(number));
    if (Image* image = fishIcon.Get()) ShowNativeIcon(*image, icon, iconBox);
}

}  // namespace ruvi
