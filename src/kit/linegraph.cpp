/*
 * Draws a graph on the shared canvas, with all places given as fractions of the window. The area,
 * units and character size are set first, since everything after is measured in them. The axes and
 * labels follow in black, and the curve comes last, over them in its own colour. Ticks, numbers
 * and curve all go through placeOf, which keeps them in line with each other.
 */
#include "kit/linegraph.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "kit/window.h"

namespace quellborian::kit {
namespace {

// Lengths are fractions of the window.
constexpr double kMargin = 0.1;
constexpr double kTickLength = 0.012;
constexpr Size kCharacterSize{0.0133, 0.04};

constexpr int kDivisions = 10;
constexpr double kCurveWidth = 2;

/// The place in the window of a fraction of an axis.
double placeOf(double fraction) {
    // With a margin of 0.1, the fraction 0 lands at 0.1, 0.5 at 0.5 and 1 at 0.9. Nothing is
    // clipped, so 1.1 lands at 0.98.
    return kMargin + fraction * (1 - 2 * kMargin);
}

/// With as many decimals as tell one division from the next.
std::string scaleNumber(const GraphAxis& axis, int division) {
    const double step = axis.to / kDivisions;
    // An axis to 5 has steps of 0.5, whose negative logarithm of 0.3 rounds up to one decimal.
    // Steps of 20 give -1.3, which is raised to none. The axis must end above 0 for the logarithm
    // to exist.
    const int decimals = std::max(static_cast<int>(std::ceil(-std::log10(step))), 0);
    std::array<char, 32> text{};
    char* const end = std::to_chars(text.data(), text.data() + text.size(), division * step,
                                    std::chars_format::fixed, decimals)
                          .ptr;
    return {text.data(), end};
}

void drawAxes(Canvas& picture, const LineGraph& graph) {
    // On the centres of pixels, so that thin lines are sharp.
    const auto drawRule = [&](Point from, Point to) {
        const double half = picture.density() / 2;
        const auto snap = [&](Point point) {
            // At density 1 in a window 1004 pixels wide, 0.1 is pixel 100.4; less a half and
            // rounded it is 100, and the half added back gives 100.5.
            return Point{(std::round(point.x * picture.width() - half) + half) / picture.width(),
                         (std::round(point.y * picture.height() - half) + half) / picture.height()};
        };
        picture.drawLine(snap(from), snap(to));
    };
    drawRule({kMargin, kMargin}, {placeOf(1), kMargin});
    drawRule({kMargin, kMargin}, {kMargin, placeOf(1)});

    // Fractions across count against the width, so this makes the ticks of both axes equally long:
    // at 1000 by 500 pixels, 0.012 of the height and 0.006 of the width are both 6 pixels.
    const double tickAcross = kTickLength * picture.height() / picture.width();
    picture.setTypeface(Typeface::CourierNew);
    for (int division = 0; division <= kDivisions; ++division) {
        const double at = placeOf(static_cast<double>(division) / kDivisions);
        drawRule({at, kMargin}, {at, kMargin - kTickLength});
        picture.drawText({at, 0.65 * kMargin}, scaleNumber(graph.x, division));
        drawRule({kMargin, at}, {kMargin - tickAcross, at});
        picture.drawText({kMargin - 1.8 * tickAcross, at}, scaleNumber(graph.y, division),
                         Anchor::End);
    }
}

void drawLabels(Canvas& picture, const LineGraph& graph) {
    picture.setTypeface(Typeface::TimesNewRoman);
    picture.drawText({0.5, 1 - 0.5 * kMargin}, graph.title);
    picture.drawText({0.5, 0.3 * kMargin}, graph.x.label);
    picture.drawText({0.2 * kMargin, 0.5}, graph.y.label, Anchor::Middle, 90);
}

}  // namespace

void drawLineGraph(const LineGraph& graph, std::span<const float> xs, std::span<const float> ys) {
    Canvas& picture = canvas();
    picture.selectArea(kWholeWindow);
    picture.setUnits(kWholeWindow);
    picture.setCharacterSize(kCharacterSize);
    picture.setColour(kBlack);
    drawAxes(picture, graph);
    drawLabels(picture, graph);

    std::vector<Point> curve;
    // The shorter span sets the number of points; what the longer one has beyond that is left out.
    for (std::size_t n = 0; n < std::min(xs.size(), ys.size()); ++n) {
        curve.push_back({placeOf(double{xs[n]} / graph.x.to), placeOf(double{ys[n]} / graph.y.to)});
    }
    picture.setColour(graph.colour);
    picture.drawPolyline(curve, kCurveWidth);
}

}  // namespace quellborian::kit
