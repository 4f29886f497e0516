#include "views/legend.h"

#include "kit/window.h"

namespace quellborian {
namespace {

constexpr kit::Colour kTextColour = 210;

}  // namespace

void drawLegend(const kit::Rect& textArea, const kit::Rect& barArea) {
    kit::Canvas& canvas = kit::canvas();
    canvas.selectArea(textArea);
    canvas.setUnits({0, 0, 1, 1});
    // A run draws the legend three times, and smoothed letters would thicken with each.
    canvas.setColour(kit::kWhite);
    canvas.fillRect({0, 0, barArea.left, 1});
    canvas.setColour(kTextColour);
    canvas.setCharacterSize({1.0 / 75, 5.0 / 25});
    canvas.drawText({0.1, 0.8}, "Food Density");
    canvas.drawText({0.2, 0.9}, "High");
    canvas.drawText({0.2, 0.1}, "Low");

    // A band begins at the share of the food range that selects its colour, so the last one begins
    // at the bar's top.
    constexpr double kBand = 1.0F / kFullestColour;
    canvas.selectArea(barArea);
    for (kit::Colour colour = 0; colour <= kFullestColour; ++colour) {
        canvas.setColour(colour);
        canvas.fillRect({0, colour * kBand, 1, (colour + 1) * kBand});
    }
}

}  // namespace quellborian
