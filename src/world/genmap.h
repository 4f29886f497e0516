#pragma once

#include "world/random.h"

namespace quellborian {

// Each command asks for its parameters, and changes nothing unless they are all confirmed. It then
// makes the new map current, saves it if a map output file is waiting, and leaves the window blank.

/// "Even": 1.0 in every cell.
void evenfoodmap();

/// "Random 2-D": a uniform amount in every cell.
void randomcontinuousfoodmap();

/// "Random Clumps": a uniform amount in a share of 1 - Cutoff of the cells.
void randompatchmap();

/// Always makes two draws: the amount, and then the one that must exceed `Cutoff` to keep it.
inline float clumpedAmount(Random& random, float Cutoff) {
    const float amount = random.uniform();
    return Cutoff < random.uniform() ? amount : 0.0F;
}

}  // namespace quellborian
