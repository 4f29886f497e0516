#pragma once

#include "world/mapblock.h"

namespace quellborian {

/// Sets the range in whole cells, its bounds, RangeSq and NumCells for the kind of map current.
void neighborsize();

/// Follows neighborsize(). Builds DecayFunction if a 2-D map is current, clears it to zeros if a
/// volume is, and otherwise leaves it alone.
void neighbor();

/// Whether the table that these settings would give on a 2-D map holds only finite numbers.
bool givesFiniteWeights(const SignalSettings& signal);

}  // namespace quellborian
