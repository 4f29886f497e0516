#pragma once

#include "world/mapblock.h"

namespace quellborian {

/// The signal at one neighbour by its definition, in plain nested loops: the reference for both the
/// results and the speed of neighborfood(). `foodAt(x, y)` gives a cell of the map.
template <typename FoodAt>
float plainSmell(const Cell<2>& neighbour, FoodAt foodAt) {
    const double range = double{mapblock.signal.SignalRange};
    const int reach = static_cast<int>(range + 0.5);
    const int x = mapblock.forager.PosX + neighbour[0];
    const int y = mapblock.forager.PosY + neighbour[1];
    const Grid<float, 2>& weights = *mapblock.tables.DecayFunction;

    float sum = 0;
    for (int p = -reach; p <= reach; ++p) {
        for (int q = -reach; q <= reach; ++q) {
            if (p * p + q * q > range * range) continue;
            const double term = double{weights(p, q)} * double{foodAt(x + p, y + q)};
            sum = static_cast<float>(double{sum} + term);
        }
    }
    return sum;
}

}  // namespace quellborian
