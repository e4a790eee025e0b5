#pragma once

#include <string>
#include <vector>

#include "platform/render/render_target.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"

namespace ruvi {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A label on the canvas, Latin or Cyrillic (UTF-8), with the rich-text markup of
// platform/ui/rich_text.h. Words wrap at the rectangle's width (a word longer than a line gets a
// line of its own); lines are placed by `alignment`; text taller than the rectangle overflows.
// Sizes are canvas units; text is drawn upright (a turn of its object moves it but does not
// tilt it) unless `turnsWithObject` is set, when its lines turn with the object, rasterised at
// their drawn size so they stay crisp. It does not catch the pointer unless raycastTarget is set.
class Text : public Graphic {
public:
    // A run placed by the layout: `offset` is from the rectangle's top left corner, y downwards.
    struct PlacedRun {
        std::string text;
        Vec2 offset;
        float size = 0;
        Color color;
    };

    float fontSize = 40;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    bool turnsWithObject = false;
    // Above 0: text wider than the rectangle is drawn smaller to fit, down to this size (prices
    // and names whose length depends on the language and the amount).
    float minFontSize = 0;

    Text() { raycastTarget = false; }
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    std::vector<PlacedRun> Layout(ITextMeasurer& measurer) const;
    // The size the text needs on one line per paragraph (for fitters and layout groups).
    Vec2 PreferredSize(ITextMeasurer& measurer) const;
    void Draw(const UiDrawContext& context) override;

private:
    // `scale` multiplies every size of the text (the fit to the rectangle's width).
    std::vector<PlacedRun> LayoutIn(ITextMeasurer& measurer, float width, bool wrapLines, Vec2* used,
                                    float scale = 1) const;
    std::string text_;
};

// Fixed-advance measurements (0.55 of the size per character, 1.2 per line) for tests and for
// layout before a backend is there.
class FixedTextMeasurer : public ITextMeasurer {
public:
    float TextWidth(std::string_view utf8, float size) override;
    float LineHeight(float size) override { return size * 1.2f; }
};

}  // namespace ruvi
