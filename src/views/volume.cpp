#include "views/volume.h"

#include <algorithm>

#include "kit/spaceplot.h"
#include "kit/window.h"
#include "views/legend.h"
#include "world/mapblock.h"

namespace quellborian {
namespace {

// In fractions of the window. However flat a volume is, its floor and numbers need some height.
constexpr double kPlotBottom = 0.3;
constexpr double kLowestPlotTop = 0.65;

/// The plot of a volume that has cells. Its height follows the ratio of depth to first extent.
kit::SpacePlot plotBetween(double left, double right, const CurrentMap& map) {
    const double top = kPlotBottom + (1 - kPlotBottom) * map.SizeZ / map.SizeX;
    return {.area = {left, kPlotBottom, right, std::clamp(top, kLowestPlotTop, 1.0)},
            .cells = {map.SizeX, map.SizeY, map.SizeZ},
            .elevation = 22.5,
            .rotation = 60,
            .xScaleAngle = -75,
            .yScaleAngle = 15,
            .graticules = 6,
            .axisColour = 112,
            .typeface = kit::Typeface::Arial,
            .characterSize = {0.0147, 0.036}};
}

}  // namespace

void volplot() {
    const CurrentMap& map = mapblock.map;
    kit::canvas().clear();
    if (!volumeCells(map).empty()) {
        kit::drawCubePlot(plotBetween(0.05, 0.47, map), map.ICOLR.values(),
                          CutawayOctant(map).lower);
    }
    drawLegend({0.0, 0.05, 1.0, 0.25}, {0.3, 0.05, 0.4, 0.25});
}

void pathmap3d() {
    const StoredPath& path = mapblock.path;
    kit::drawPathPlot(plotBetween(0.52, 0.94, mapblock.map), path.PathX, path.PathY, path.PathZ,
                      kit::kBlack);
}

}  // namespace quellborian
