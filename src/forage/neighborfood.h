#pragma once

#include "world/mapblock.h"

namespace quellborian {

/// Fills Smell: at each neighbour of the forager, the sum of weight times food over the offsets in
/// range, x outermost. Cells beyond the map's array count as FrameValue. Follows neighbor().
void neighborfood();

/// Nothing is sensed at a distance in a volume: this only clears the sums.
void neighborfood3d();

/// The table may have been built for another range: offsets beyond its bounds weigh 0.
SmellStencil smellStencil(const Grid<float, 2>& DecayFunction, float SignalRange);

}  // namespace quellborian
