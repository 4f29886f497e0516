#include "forage/neighborfood.h"

#include <array>
#include <cmath>
#include <span>

#include "forage/attenuation.h"
#include "resources/resource.h"

namespace quellborian {
namespace {

using Sums = std::array<float, Dir.size()>;

constexpr std::size_t kWidestReach = 2 * (resource::kMaxSignalRange + 1) + 1;

/// Visits each cell once for all eight sums. Each sum still gets its terms in its own order, and
/// the terms that are left out or put in are zeros.
template <typename FoodAt>
Sums sumSignals(std::span<const SensedCell> cells, FoodAt foodAt) {
    struct Source {
        const SensedCell* cell;
        float food;
    };
    // Gathered first and without a branch, since no processor can predict where the food lies.
    std::array<Source, kWidestReach * kWidestReach> sources;
    std::size_t count = 0;
    for (const SensedCell& cell : cells) {
        const float food = foodAt(cell.offset);
        sources[count] = {&cell, food};
        count += static_cast<std::size_t>(std::islessgreater(food, 0.0F));
    }

    Sums sums{};
    for (const auto& [cell, food] : std::span(sources).first(count)) {
        for (std::size_t n = 0; n < sums.size(); ++n) {
            // Rounded after every term: near-ties between neighbours decide the track,
            // so a wider or reordered sum would send the forager another way.
            sums[n] = static_cast<float>(double{sums[n]} + cell->weights[n] * double{food});
        }
    }
    return sums;
}

Sums signalsAround(const Grid<float, 2>& FoodMap, int x, int y, const NeighborTables& tables) {
    const int reach = tables.RangeCells + 1;
    const bool withinArray = FoodMap.bounds().contains({x - reach, y - reach}) &&
                             FoodMap.bounds().contains({x + reach, y + reach});
    if (withinArray) {
        return sumSignals(tables.SensedCells,
                          [&](Cell<2> offset) { return FoodMap(x + offset[0], y + offset[1]); });
    }
    return sumSignals(tables.SensedCells, [&](Cell<2> offset) {
        return FoodMap.valueOr({x + offset[0], y + offset[1]}, FrameValue);
    });
}

}  // namespace

void neighborfood() {
    const ForagerState& forager = mapblock.forager;
    const Sums sums =
        signalsAround(mapblock.map.FoodMap, forager.PosX, forager.PosY, mapblock.tables);

    Grid<float, 2>& Smell = mapblock.sensing.Smell;
    Smell(0, 0) = 0;
    for (std::size_t n = 0; n < Dir.size(); ++n) Smell[Dir[n].step] = sums[n];
}

void neighborfood3d() {
    mapblock.sensing.Smell.fill(0);
    mapblock.sensing.Smell3(0, 0, 0) = 0;
}

std::vector<SensedCell> sensedCells(const Grid<float, 2>& DecayFunction, float SignalRange) {
    // Unlike RangeSq, this square is not rounded to a float.
    const double rangeSquared = double{SignalRange} * double{SignalRange};
    const auto weightOf = [&](const Cell<2>& offset) {
        return squaredLength(offset) <= rangeSquared ? DecayFunction.valueOr(offset, 0) : 0;
    };

    std::vector<SensedCell> cells;
    const int reach = wholeCells(SignalRange) + 1;
    forEachCell<Order::Record>(Box<2>::cube(-reach, reach), [&](Cell<2> offset) {
        SensedCell cell{offset, {}};
        for (std::size_t n = 0; n < Dir.size(); ++n) {
            const auto [dx, dy] = Dir[n].step;
            cell.weights[n] = double{weightOf({offset[0] - dx, offset[1] - dy})};
        }
        if (cell.weights != SensedCell{}.weights) cells.push_back(cell);
    });
    return cells;
}

}  // namespace quellborian
