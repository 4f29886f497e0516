#pragma once

#include <vector>

#include "kit/canvas.h"
#include "world/grid.h"

namespace quellborian {

/// Draws the track of a 2-D run through the north-east corners of its cells, as the run goes.
/// It keeps its area, units and colour current in the canvas, so nothing else may draw meanwhile.
class Track {
public:
    /// Draws the map in MapArea, and a circle on the start cell.
    explicit Track(const Cell<2>& start);

    void extendTo(const Cell<2>& cell);

    /// Draws what is left of the track, and the eaten map in FinalMapArea.
    void finish();

private:
    void drawPending();

    std::vector<kit::Point> pending_;  ///< The last point drawn, and those since.
};

}  // namespace quellborian
