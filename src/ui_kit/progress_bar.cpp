/*
 * Builds a bar from a frame, a fill image and a label, and drives the last two through handles.
 * The fraction is stored only as the image's fill amount, so once that image is gone setting it
 * does nothing and reading it gives 0.
 */
#include "ui_kit/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

void ProgressBar::SetFraction(double fraction) {
    if (Image* image = fill.Get()) {
        // NaN is tested first because std::clamp would let it through: its comparisons with NaN
        // are all false.
        image->fillAmount = std::isnan(fraction) ? 0.0f : static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    }
}

float ProgressBar::Fraction() const {
    return fill ? fill->fillAmount : 0.0f;
}

void ProgressBar::SetLabel(const std::string& text) {
    if (ShadowText* text_ = label.Get()) text_->SetText(text);
}

ProgressBar& UiProgressBar(GameObject& parent, const std::string& name, const UiPlace& place, float fontSize) {
    const Vec2 centre{0.5f, 0.5f};
    Image& frame = UiImage(parent, name, place, "bar_frame");
    // The inside of the frame art (384 x 32 of its 400 x 48).
    const Vec2 inner{place.size.x * 384.0f / 400.0f, place.size.y * 32.0f / 48.0f};
    // Centred in the frame; a place of 600 x 72 gives a fill of 576 x 48.
    Image& fill = UiImage(frame.GetGameObject(), "Fill", {centre, {0, 0}, inner}, "bar_fill");
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    ShadowText& label =
        UiLabel(frame.GetGameObject(), "Label", {centre, {0, 0}, place.size}, fontSize, TextAlignment::MiddleCenter);
    auto& bar = frame.GetGameObject().AddComponent<ProgressBar>();
    bar.fill = &fill;
    bar.label = &label;
    return bar;
}

}  // namespace ruvi
