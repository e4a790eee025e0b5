/*
 * Puts a wave's number and fish icon on its badge, skipping whichever of the two handles is empty.
 */
#include "hud/wave_item.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui_kit/native_icon.h"

namespace ruvi {

void WaveItem::Show(int number, const std::string& icon) {
    if (Text* label = waveNumber.Get()) label->SetText(std::to_string(number));
    if (Image* image = fishIcon.Get()) ShowNativeIcon(*image, icon, iconBox);
}

}  // namespace ruvi
