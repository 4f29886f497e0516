/*
 * Draws a run's path over its food map in stretches, not cell by cell. Drawing the map sets the
 * cell scale, so the constructor does that before it converts a point. Points then gather in
 * pending_, and finish() draws the rest before the final map takes over the canvas.
 */
#include "views/track.h"

#include "kit/window.h"
#include "views/foodmap.h"
#include "world/mapblock.h"

namespace quellborian {
namespace {

constexpr double kLineWidth = 2;
constexpr double kStartRadius = 6;

// A few milliseconds' worth. A shorter run shows only when complete, so a batch does not flicker.
constexpr std::size_t kPointsPerStretch = 2048;

kit::Point pointOf(const Cell<2>& cell) {
    return {cell[0] * double{mapblock.scale.CellWidth},
            cell[1] * double{mapblock.scale.CellHeight}};
}

}  // namespace

Track::Track(const Cell<2>& start) {
    drawFoodMapIn(MapArea);
    pending_.push_back(pointOf(start));

    kit::Canvas& canvas = kit::canvas();
    // Selected anew, because drawing the map ends in the legend's area and colour.
    canvas.selectArea(MapArea);
    canvas.setUnits(kMapUnits);
    canvas.setColour(kit::kBlack);
    canvas.drawCircle(pending_.front(), kStartRadius, kLineWidth);
}

void Track::extendTo(const Cell<2>& cell) {
    pending_.push_back(pointOf(cell));
    if (pending_.size() < kPointsPerStretch) return;
    drawPending();
    kit::showPictureIfDue();
}

void Track::finish() {
    drawPending();
    drawFoodMapIn(FinalMapArea);
    kit::showPictureIfDue();
}

void Track::drawPending() {
    kit::canvas().drawPolyline(pending_, kLineWidth);
    // Keeps the last point, so that the next polyline starts where this one ends.
    pending_.erase(pending_.begin(), pending_.end() - 1);
}

}  // namespace quellborian
