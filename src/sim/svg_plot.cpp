/*
 * Turns a set of data series into a complete SVG chart held in one string. ToSvg first scans the
 * points for their range, then builds two lambdas that map data to pixels, and draws the grid,
 * frame, labels, series and legend from them. In logarithmic mode the y range is kept as exponents
 * of ten, while points and ticks stay in plain units until they are mapped. NiceTicks picks the
 * round grid values and TickLabel shortens them for display.
 */
#include "sim/svg_plot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvi {

namespace {

// Margins in pixels around the plot area: on the 900 by 420 canvas they leave 780 by 310. The
// title and legend sit in the top margin, the tick labels in the left and bottom ones.
constexpr double LEFT = 90, RIGHT = 30, TOP = 50, BOTTOM = 60;

// Works character by character, so the ampersand of an entity already written is not escaped
// again. It serves element text (title, axis labels, series names), where quotes may stand as they
// are.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Short tick labels: 1500 -> 1.5k, 2e9 -> 2G.
std::string TickLabel(double v) {
    // The size is judged on the absolute value, but v itself is divided, so the sign survives:
    // -1500 gives -1.5k.
    const double a = std::abs(v);
    if (a >= 1e15) return fmt::format("{:.3g}", v);
    static const char* suffix[] = {"", "k", "M", "G", "T"};
    int k = 0;
    while (a >= 1000 && k < 4 && std::abs(v) / std::pow(1000.0, k) >= 1000) ++k;
    return fmt::format("{:.4g}{}", v / std::pow(1000.0, k), suffix[k]);
}

}  // namespace

std::vector<double> NiceTicks(double lo, double hi, int count) {
    // An empty, reversed or NaN range gives one tick, which also keeps log10 below away from zero
    // and negative input.
    if (!(hi > lo)) return {lo};
    const double raw = (hi - lo) / std::max(1, count);
    // The power of ten at or below the raw step. For 0..43 with count 8 the raw step is 5.375 and
    // the magnitude 1; the first multiple that reaches it is 10, giving ticks 0, 10, 20, 30, 40.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = m * magnitude;
        if (step >= raw) break;
    }
    std::vector<double> ticks;
    // Starts at the first multiple of step not below lo. The small tolerance keeps the last tick
    // when repeated addition drifts just past hi.
    for (double t = std::ceil(lo / step) * step; t <= hi + step * 1e-9; t += step) ticks.push_back(t);
    return ticks;
}

SvgPlot::SvgPlot(std::string title, std::string xLabel, std::string yLabel)
    : title_(std::move(title)), xLabel_(std::move(xLabel)), yLabel_(std::move(yLabel)) {}

std::string SvgPlot::ToSvg() const {
    double x0 = std::numeric_limits<double>::max(), x1 = std::numeric_limits<double>::lowest();
    double y0 = x0, y1 = x1;
    for (const Series& s : series_) {
        for (const auto& [x, y] : s.points) {
            // Zero and negative values have no logarithm, so they are left out of the range here
            // and out of the drawing below.
            if (logY_ && y <= 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            const double v = logY_ ? std::log10(y) : y;
            y0 = std::min(y0, v);
            y1 = std::max(y1, v);
        }
    }
    // The limits are still crossed when no point was usable; a unit range then gives an empty but
    // valid chart.
    if (x0 > x1) x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    if (!logY_) y0 = std::min(y0, 0.0);
    // Widens the range to whole decades: values 30 to 5000 have exponents 1.48 to 3.70 and give an
    // axis from 1 to 4, that is 10 to 10000.
    if (logY_) y0 = std::floor(y0), y1 = std::ceil(y1);
    // A single x or a flat y range is stretched by 1, so that px and py do not divide by zero.
    if (x1 <= x0) x1 = x0 + 1;
    if (y1 <= y0) y1 = y0 + 1;
    const double w = WIDTH - LEFT - RIGHT, h = HEIGHT - TOP - BOTTOM;
    auto px = [&](double x) { return LEFT + (x - x0) / (x1 - x0) * w; };
    // SVG y grows downwards, so the height is subtracted from the bottom edge of the plot.
    auto py = [&](double y) { return TOP + h - ((logY_ ? std::log10(y) : y) - y0) / (y1 - y0) * h; };

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"DejaVu Sans, sans-serif\" font-size=\"13\">\n"
        "<rect width=\"{0}\" height=\"{1}\" fill=\"#ffffff\"/>\n"
        "<text x=\"{2}\" y=\"28\" font-size=\"18\" font-weight=\"bold\" fill=\"#1d3557\">{3}</text>\n",
        WIDTH, HEIGHT, LEFT, Escape(title_));
    // Grid and ticks.
    for (double t : NiceTicks(x0, x1, 8)) {
        svg += fmt::format("<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"#e3e8ef\"/>\n", px(t),
                           TOP, TOP + h);
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\" fill=\"#444\">{}</text>\n", px(t),
                           TOP + h + 18, TickLabel(t));
    }
    std::vector<double> yTicks;
    if (logY_) {
        // Skips decades when the range is long: 20 decades give a step of 3, so ticks at exponents
        // 0, 3, 6 up to 18.
        const int step = std::max(1, static_cast<int>(std::ceil((y1 - y0) / 8)));
        for (int e = static_cast<int>(y0); e <= static_cast<int>(y1); e += step) yTicks.push_back(std::pow(10.0, e));
    } else {
        yTicks = NiceTicks(y0, y1, 6);
    }
    for (double t : yTicks) {
        svg += fmt::format("<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"#e3e8ef\"/>\n", LEFT,
                           py(t), LEFT + w);
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\" fill=\"#444\">{}</text>\n", LEFT - 8,
                           py(t) + 4, TickLabel(t));
    }
    svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#8a96a8\"/>\n", LEFT,
                       TOP, w, h);
    svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\" fill=\"#222\">{}</text>\n", LEFT + w / 2,
                       HEIGHT - 14, Escape(xLabel_));
    svg += fmt::format(
        "<text x=\"18\" y=\"{0:.1f}\" text-anchor=\"middle\" fill=\"#222\" transform=\"rotate(-90 18 "
        "{0:.1f})\">{1}</text>\n",
        TOP + h / 2, Escape(yLabel_));

    // Series and legend.
    double legendX = LEFT + w;
    // Runs backwards because the legend is laid out from the right edge leftwards: the first
    // series ends up leftmost, and is also painted over the later ones.
    for (std::size_t i = series_.size(); i-- > 0;) {
        const Series& s = series_[i];
        std::string points;
        double lastY = 0;
        bool first = true;
        for (const auto& [x, y] : s.points) {
            if (logY_ && y <= 0) continue;
            if (s.dots) {
                svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"2.5\" fill=\"{}\"/>\n", px(x), py(y),
                                   s.colour);
                continue;
            }
            // Holds the old value up to the new x: (0,1) then (2,3) draws through (0,1), (2,1),
            // (2,3).
            if (s.steps && !first) points += fmt::format("{:.1f},{:.1f} ", px(x), py(lastY));
            points += fmt::format("{:.1f},{:.1f} ", px(x), py(y));
            lastY = y;
            first = false;
        }
        if (!points.empty()) {
            svg += fmt::format("<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"2\" points=\"{}\"/>\n", s.colour,
                               points);
        }
        // The text width is only estimated, at 8 pixels per byte of the name plus 30 for the
        // swatch and gaps.
        const double textWidth = 8.0 * static_cast<double>(s.name.size()) + 30;
        legendX -= textWidth;
        svg += fmt::format("<rect x=\"{:.1f}\" y=\"36\" width=\"14\" height=\"4\" fill=\"{}\"/>\n", legendX, s.colour);
        svg += fmt::format("<text x=\"{:.1f}\" y=\"42\" fill=\"#222\">{}</text>\n", legendX + 18, Escape(s.name));
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace ruvi
