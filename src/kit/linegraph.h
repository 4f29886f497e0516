#pragma once

#include <span>
#include <string_view>

#include "kit/palette.h"

namespace quellborian::kit {

/// An axis from 0, with ten divisions.
struct GraphAxis {
    std::string_view label;
    double to;
};

struct LineGraph {
    std::string_view title;
    GraphAxis x;
    GraphAxis y;
    Colour colour;  ///< Of the curve; the rest is black.
};

/// Draws the graph over the whole window, joining the pairs in their order, also beyond the ends
/// of the axes. Leaves Times New Roman current.
void drawLineGraph(const LineGraph& graph, std::span<const float> xs, std::span<const float> ys);

}  // namespace quellborian::kit
