/*
 * Draws one curve of signal over distance on a cleared window, with axes that run to 10 and 1.
 */
#include "views/signalattenuation.h"

#include "kit/linegraph.h"
#include "kit/window.h"

namespace quellborian {
namespace {

// Both spans must hold at least this many values: first() requires it and need not check.
constexpr std::size_t kPairs = 20;
constexpr kit::Colour kCurveColour = 32;

}  // namespace

void signalattenuation(std::span<const float> distances, std::span<const float> values) {
    kit::canvas().clear();
    kit::drawLineGraph({.title = "Signal Attenuation",
                        .x = {.label = "Distance", .to = 10},
                        .y = {.label = "Signal", .to = 1},
                        .colour = kCurveColour},
                       distances.first(kPairs), values.first(kPairs));
}

}  // namespace quellborian
