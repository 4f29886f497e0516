#pragma once

#include "kit/canvas.h"

namespace quellborian {

/// Where the map is shown with its track, and where it is shown eaten after a run.
inline constexpr kit::Rect MapArea{0.0, 0.45, 0.5, 1.0};
inline constexpr kit::Rect FinalMapArea{0.5, 0.0, 1.0, 0.5};

/// The units of a map's drawing, whatever its size and shape.
inline constexpr kit::Rect kMapUnits{0, 0, 1000, 1000};

/// Draws the current 2-D map into the current area, and its legend. Sets the DrawingScale.
void drawfoodmap();

/// Selects `area`, and draws the map there.
void drawFoodMapIn(const kit::Rect& area);

}  // namespace quellborian
