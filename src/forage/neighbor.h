#pragma once

#include "world/mapblock.h"

namespace quellborian {

/// Sets the range in whole cells, its bounds, RangeSq and NumCells for the kind of map current.
void neighborsize();

/// Follows neighborsize(). Builds DecayFunction if a 2-D map is current, clears it to zeros if a
/// volume is, and otherwise leaves it alone.
void neighbor();

/// The table of weights that these settings give on a 2-D map.
Grid<float, 2> decayTable(const SignalSettings& signal);

}  // namespace quellborian
