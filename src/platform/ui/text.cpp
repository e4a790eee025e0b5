#include "platform/ui/text.h"

#include <algorithm>

#include "platform/core/screen_geometry.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

namespace {

struct Piece {
    std::string text;
    float size;
    Color color;
    float x;
    float width;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

int CountCodepoints(std::string_view s) {
    return static_cast<int>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

float FixedTextMeasurer::TextWidth(std::string_view utf8, float size) {
    return static_cast<float>(CountCodepoints(utf8)) * size * 0.55f;
}

std::vector<Text::PlacedRun> Text::LayoutIn(ITextMeasurer& measurer, float width, bool wrapLines, Vec2* used,
                                            float scale) const {
    std::vector<TextRun> runs;
    if (richText) {
        runs = ParseRichText(text_);
    } else {
        runs.emplace_back();
        runs.back().text = text_;
    }
    // The text cut into spaces, words and line breaks; a word may run across style changes.
    struct Token {
        std::string_view text;
        float size;
        Color color;
        enum class Kind { Word, Space, Break } kind;
        float width = 0;
    };
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        const float size = run.size.value_or(fontSize) * scale;
        // A tag sets the colour; the Text's own alpha still fades it.
        const Color drawn = run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * color.a} : color;
        std::string_view rest = run.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                tokens.push_back({rest.substr(0, 1), size, drawn, Token::Kind::Break});
                rest.remove_prefix(1);
                continue;
            }
            const bool space = rest.front() == ' ';
            std::size_t n = space ? rest.find_first_not_of(' ') : rest.find_first_of(" \n");
            if (n == std::string_view::npos) n = rest.size();
            const std::string_view piece = rest.substr(0, n);
            tokens.push_back(
                {piece, size, drawn, space ? Token::Kind::Space : Token::Kind::Word, measurer.TextWidth(piece, size)});
            rest.remove_prefix(n);
        }
    }

    std::vector<Line> lines(1);
    auto newLine = [&] { lines.emplace_back(); };
    // `wordWidth`: the whole word a piece starts (0 for the rest of a word), which decides the wrap,
    // so a word whose letters differ in colour still moves to the next line as one.
    auto place = [&](const Token& token, float wordWidth) {
        const bool isSpace = token.kind == Token::Kind::Space;
        Line* line = &lines.back();
        if (wrapLines && wordWidth > 0 && !line->pieces.empty() && line->width + wordWidth > width + 0.01f) {
            // Trailing spaces do not count at the end of a wrapped line.
            while (!line->pieces.empty() && line->pieces.back().text.find_first_not_of(' ') == std::string::npos) {
                line->width -= line->pieces.back().width;
                line->pieces.pop_back();
            }
            newLine();
            line = &lines.back();
        }
        if (isSpace && line->pieces.empty() && lines.size() > 1 && wrapLines) return;  // no leading space after a wrap
        line->pieces.push_back({std::string(token.text), token.size, token.color, line->width, token.width});
        line->width += token.width;
        line->height = std::max(line->height, measurer.LineHeight(token.size) * lineSpacing);
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == Token::Kind::Break) {
            if (lines.back().height == 0) lines.back().height = measurer.LineHeight(token.size) * lineSpacing;
            newLine();
            continue;
        }
        float wordWidth = 0;
        const bool startsWord = token.kind == Token::Kind::Word && (i == 0 || tokens[i - 1].kind != Token::Kind::Word);
        for (std::size_t j = i; startsWord && j < tokens.size() && tokens[j].kind == Token::Kind::Word; ++j) {
            wordWidth += tokens[j].width;
        }
        place(token, wordWidth);
    }
    if (lines.back().height == 0) lines.back().height = measurer.LineHeight(fontSize * scale) * lineSpacing;

    float total = 0;
    float widest = 0;
    for (const Line& l : lines) {
        total += l.height;
        widest = std::max(widest, l.width);
    }
    if (used) *used = {widest, total};
    const Vec2 box = Rect().Size();
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const float top = row == 0 ? 0.0f : row == 1 ? (box.y - total) / 2 : box.y - total;
    std::vector<PlacedRun> out;
    float y = top;
    for (const Line& l : lines) {
        const float left = column == 0 ? 0.0f : column == 1 ? (box.x - l.width) / 2 : box.x - l.width;
        for (const Piece& p : l.pieces) {
            // Pieces of one style side by side become one run.
            if (!out.empty() && out.back().offset.y == y && out.back().size == p.size && out.back().color == p.color) {
                out.back().text += p.text;
                continue;
            }
            // Runs sit on a shared baseline: smaller ones move down within the line box.
            const float drop = l.height - measurer.LineHeight(p.size) * lineSpacing;
            out.push_back({p.text, {left + p.x, y + drop}, p.size, p.color});
        }
        y += l.height;
    }
    return out;
}

std::vector<Text::PlacedRun> Text::Layout(ITextMeasurer& measurer) const {
    const float width = Rect().Size().x;
    Vec2 used;
    std::vector<PlacedRun> runs = LayoutIn(measurer, width, wrap, &used);
    if (minFontSize <= 0 || fontSize <= 0 || used.x <= width + 0.01f) return runs;
    // Widths grow with the size, so one step down fits; a font's whole sizes may still overshoot
    // by a little, and then a few more small steps do.
    const float smallest = std::min(minFontSize / fontSize, 1.0f);
    float scale = std::max(smallest, width / used.x);
    constexpr int MORE_STEPS = 4;
    for (int step = 0; step < MORE_STEPS; ++step) {
        runs = LayoutIn(measurer, width, wrap, &used, scale);
        if (used.x <= width + 0.01f || scale <= smallest) break;
        scale = std::max(smallest, scale * width / used.x * 0.98f);
    }
    return runs;
}

Vec2 Text::PreferredSize(ITextMeasurer& measurer) const {
    Vec2 used;
    LayoutIn(measurer, 0, false, &used);
    return used;
}

void Text::Draw(const UiDrawContext& context) {
    if (text_.empty()) return;
    const RectTransform& rect = Rect();
    const Vec2 size = rect.Size();
    const Vec2 min = rect.LocalMin(size);
    const Affine2 world = GetTransform().WorldMatrix();
    const Affine2::Parts parts = world.Decompose();
    const float scale = parts.scale.y * context.screen.CanvasScale();
    const float degrees = turnsWithObject ? parts.degrees : 0.0f;
    // Group alpha and a disabled button's dimming, on top of the colours laid out.
    const float alpha = color.a > 0 ? DrawnColor(context).a / color.a : 0.0f;
    for (const PlacedRun& run : Layout(context.measurer)) {
        const Vec2 canvasTopLeft = world.Apply({min.x + run.offset.x, min.y + size.y - run.offset.y});
        Color c = run.color;
        c.a *= alpha;
        if (c.a <= 0) continue;
        context.list.Add(DrawText{run.text, context.screen.CanvasToScreen(canvasTopLeft), run.size * scale, c, degrees});
    }
}

}  // namespace ruvi
