/*
 * Turns a distance, or an offset in cells, into the strength of a smell, with the formula chosen
 * by the decay type. offsetWeight uses plottedSignal for three of the types, but works out the
 * other two from the squared length, without a root.
 */
#include "forage/attenuation.h"

#include <cmath>

namespace quellborian {
namespace {

/// The exponential is rounded to a float before the product is: both roundings show in the results.
float timesExp(float factor, double exponent) {
    return factor * static_cast<float>(std::exp(exponent));
}

float reciprocal(double value) {
    return static_cast<float>(1.0 / value);
}

}  // namespace

float xnorm(float x, float mean, float sd) {
    // Widened before the subtraction, so that no step before the exponential is rounded to a
    // float.
    const double z = (double{x} - double{mean}) / double{sd};
    return timesExp(0.3989423F, -0.5 * (z * z));
}

float expon(float x, float rate) {
    return timesExp(rate, -double{rate} * double{x});
}

float plottedSignal(const SignalSettings& signal, float distance) {
    switch (signal.DecayType) {
        case Decay::Normal: return xnorm(distance, signal.DecayMean, signal.DecayStdDev);
        case Decay::Exponential: return expon(distance, signal.DecayRate);
        case Decay::Uniform: return 1;
        case Decay::InverseSquareRoot: return reciprocal(double{distance} * double{distance});
        case Decay::DirectionalCurrents: return reciprocal(double{distance});
    }
    return 0;
}

float offsetWeight(const SignalSettings& signal, const Cell<2>& offset) {
    const double square = squaredLength(offset);
    if (signal.DecayType == Decay::InverseSquareRoot) {
        // The forager's own cell would divide by zero, so it weighs 1. The offset (1, 2) has the
        // square 5 and weighs 1 / 25.
        return square == 0 ? 1 : reciprocal(square * square);
    }
    if (signal.DecayType == Decay::DirectionalCurrents) {
        const bool upstream = offset[1] >= 1;
        // Upstream means y of at least 1, so the square is never 0 where it divides.
        return upstream ? reciprocal(square) : 0;
    }
    return plottedSignal(signal, static_cast<float>(std::sqrt(square)));
}

int wholeCells(float SignalRange) {
    // The cast drops the fraction: 2.5 becomes 3, and 2.4 becomes 2.
    return static_cast<int>(double{SignalRange} + 0.5);
}

}  // namespace quellborian
