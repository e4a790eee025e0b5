#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ruvi {

// A small line or step chart written as SVG text: a title, two labelled axes with round ticks,
// one or more series, and a legend. The y axis may be logarithmic, for money that grows by
// orders of magnitude.
class SvgPlot {
public:
    struct Series {
        std::string name;
        std::string colour;  // an SVG colour, e.g. "#2a7fd4"
        std::vector<std::pair<double, double>> points;
        bool steps = false;  // hold each value until the next point
        bool dots = false;   // marks instead of a line
    };

    SvgPlot(std::string title, std::string xLabel, std::string yLabel);
    void SetLogY(bool logY) { logY_ = logY; }
    void Add(Series series) { series_.push_back(std::move(series)); }
    std::string ToSvg() const;

    static constexpr int WIDTH = 900;
    static constexpr int HEIGHT = 420;

private:
    std::string title_, xLabel_, yLabel_;
    bool logY_ = false;
    std::vector<Series> series_;
};

// Round tick values covering [lo, hi], about `count` of them.
std::vector<double> NiceTicks(double lo, double hi, int count);

}  // namespace ruvi
