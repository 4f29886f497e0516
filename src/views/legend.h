#pragma once

#include "kit/canvas.h"

namespace quellborian {

/// Food is drawn in the palette's colours from 0 to this.
inline constexpr kit::Colour kFullestColour = 207;

/// Draws the "Food Density" texts and the bar of the food colours.
/// Leaves the bar's area and kFullestColour current.
void drawLegend(const kit::Rect& textArea, const kit::Rect& barArea);

}  // namespace quellborian
