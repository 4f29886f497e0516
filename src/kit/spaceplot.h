#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "kit/canvas.h"

namespace quellborian::kit {

/// A block of cubic cells in parallel projection, on a floor and before two walls with graticules.
/// Cell (i, j, k) is centred on that point, z is upwards, and the highest corner faces the viewer.
struct SpacePlot {
    Rect area;                 ///< Fractions of the window. The plot is as large as fits, to scale.
    std::array<int, 3> cells;  ///< The axes run from 1 to these, each at least 1.
    double elevation;          ///< Degrees above the floor, between 0 and 90.
    double rotation;           ///< Degrees from the x axis towards the y axis, between 0 and 90.
    double xScaleAngle;        ///< Degrees by which the scale numbers are turned anticlockwise.
    double yScaleAngle;
    int graticules;  ///< The most divisions of an axis.
    Colour axisColour;
    Typeface typeface;
    Size characterSize;  ///< Fractions of the window.
};

/// Draws the plot with a cube for each cell whose colour number is not negative.
/// `colours` has the first index fastest, and one layer of negative numbers all around the cells.
/// The block is outlined as one that lacks its highest corner, from the cell `cutFrom` on.
void drawCubePlot(const SpacePlot& plot, std::span<const std::int32_t> colours,
                  const std::array<int, 3>& cutFrom);

/// Draws the plot with a line through the given cells, which may lie one layer outside the block.
void drawPathPlot(const SpacePlot& plot, std::span<const std::int32_t> xs,
                  std::span<const std::int32_t> ys, std::span<const std::int32_t> zs,
                  Colour colour);

}  // namespace quellborian::kit
