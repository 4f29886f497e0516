#pragma once

namespace quellborian {

/// Prints what the large commands add to the process's peak memory, beside their targets.
/// Must come first in the process, since the peak never falls.
void reportMemory();

}  // namespace quellborian
