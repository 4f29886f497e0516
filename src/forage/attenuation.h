#pragma once

#include "world/mapblock.h"

namespace quellborian {

/// The standard normal density at (x - mean) / sd; there is no factor 1 / sd.
float xnorm(float x, float mean, float sd);

/// The exponential density rate * exp(-rate * x).
float expon(float x, float rate);

/// The attenuation at a distance of 1 or more, as the results file and the graph show it.
float plottedSignal(const SignalSettings& signal, float distance);

/// The weight with which the forager smells food at an offset in range. For the types Inverse
/// Square Root and Directional Currents it is the square of plottedSignal(); studies rely on both.
float offsetWeight(const SignalSettings& signal, const Cell<2>& offset);

/// The range in whole cells; negative for an empty range field.
int wholeCells(float SignalRange);

template <std::size_t Rank>
int squaredLength(const Cell<Rank>& offset) {
    int sum = 0;
    for (const int component : offset) sum += component * component;
    return sum;
}

}  // namespace quellborian
