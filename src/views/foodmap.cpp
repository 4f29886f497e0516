#include "views/foodmap.h"

#include <algorithm>

#include "kit/window.h"
#include "views/legend.h"
#include "world/mapblock.h"

namespace quellborian {
namespace {

constexpr kit::Rect LegendArea{0.0, 0.1, 1.0, 0.3};
constexpr kit::Rect LegendBarArea{0.3, 0.1, 0.4, 0.3};

/// Gives each amount of food on a map its colour: its ratio to the map's range of values. Where
/// that would leave the palette, the amounts are counted from the map's smallest instead of from 0.
class ColourScale {
public:
    explicit ColourScale(const CurrentMap& map) {
        ValueRange range;
        bool holdsFrameValue = false;
        forEachCell(mapCells(map), [&](Cell<2> cell) {
            const float food = map.FoodMap[cell];
            if (food == FrameValue) {
                holdsFrameValue = true;
            } else {
                range.include(food);
            }
        });
        const auto [Vmin, Vmax] = range;
        if (Vmax <= Vmin) return;

        reciprocal_ = 1.0 / (double{Vmax} - double{Vmin});
        const float lowest = holdsFrameValue ? std::min(Vmin, FrameValue) : Vmin;
        if (level(lowest) <= -1 || level(Vmax) >= kit::kPalette.size()) base_ = double{Vmin};
    }

    kit::Colour operator()(float food) const {
        // Without a branch, which a clumped map would mispredict at every other cell.
        const int shown = static_cast<int>(food != 0) & static_cast<int>(food != FrameValue);
        return static_cast<kit::Colour>(static_cast<int>(level(food) * shown));
    }

private:
    /// The colour number, before it is truncated.
    [[nodiscard]] double level(float food) const {
        return (double{food} - base_) * reciprocal_ * kFullestColour;
    }

    double base_ = 0;
    double reciprocal_ = 0;
};

void drawCells(kit::Canvas& canvas, const CurrentMap& map, DrawingScale& scale) {
    scale.CellWidth = static_cast<float>(kMapUnits.right / map.SizeX);
    scale.CellHeight = static_cast<float>(kMapUnits.top / map.SizeY);

    const ColourScale colourOf(map);
    const auto colourRow = [&](int j, std::span<const int> columns,
                               std::span<kit::Colour> colours) {
        std::transform(columns.begin(), columns.end(), colours.begin(),
                       [=, row = &map.FoodMap(0, j)](int i) { return colourOf(row[i]); });
    };
    canvas.setUnits(kMapUnits);
    canvas.fillGrid(map.SizeX, map.SizeY, {double{scale.CellWidth}, double{scale.CellHeight}},
                    colourRow);
}

}  // namespace

void drawfoodmap() {
    kit::Canvas& canvas = kit::canvas();
    if (canvas.isFrozen()) return;  // Spares the search for the map's range of food.

    drawCells(canvas, mapblock.map, mapblock.scale);
    // After the cells, which would cover it: an even map is all white.
    canvas.setColour(kit::kBlack);
    canvas.outlineArea();

    drawLegend(LegendArea, LegendBarArea);
    canvas.outlineArea();  // the bar, in its last colour
}

void drawFoodMapIn(const kit::Rect& area) {
    kit::canvas().selectArea(area);
    drawfoodmap();
}

}  // namespace quellborian
