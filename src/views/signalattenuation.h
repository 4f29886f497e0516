#pragma once

#include <span>

namespace quellborian {

/// Clears the window and draws the graph "Signal Attenuation" through the first 20 pairs.
void signalattenuation(std::span<const float> distances, std::span<const float> values);

}  // namespace quellborian
