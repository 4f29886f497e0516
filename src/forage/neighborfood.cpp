#include "forage/neighborfood.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "forage/attenuation.h"
#include "resources/resource.h"

namespace quellborian {
namespace {

using Sums = std::array<float, Dir.size()>;

constexpr int kWidestStencil = 2 * (resource::kMaxSignalRange + 1) + 1;
static_assert(kWidestStencil <= 32, "a column of the stencil must fit into the bits of a word");

/// For each column of `cells`, a bit for each row that holds food, from the south. Reading along
/// the rows without a branch, this takes several cells in one instruction.
auto findFood(const Grid<float, 2>& food, const Box<2>& cells) {
    std::array<std::uint32_t, kWidestStencil> columns{};
    const std::ptrdiff_t width = cells.extent(0);
    for (int y = cells.upper[1]; y >= cells.lower[1]; --y) {
        const float* const row = &food(cells.lower[0], y);
        for (std::ptrdiff_t n = 0; n < width; ++n) {
            columns[n] = 2 * columns[n] + (row[n] != 0 ? 1 : 0);
        }
    }
    return columns;
}

/// Visits each of `cells`, which lie under the stencil, once for all eight sums. Each sum still
/// gets its terms in its own order, and the terms that are left out or put in are zeros.
Sums sumSignals(const Grid<float, 2>& food, const Box<2>& cells, const SmellStencil& stencil) {
    const auto withFood = findFood(food, cells);
    Sums sums{};
    for (int column = 0; column < cells.extent(0); ++column) {
        const std::uint32_t sources = withFood[column] & stencil.smeltRows[column];
        for (std::uint32_t rows = sources; rows != 0; rows &= rows - 1) {
            const int row = std::countr_zero(rows);
            const double amount = food(cells.lower[0] + column, cells.lower[1] + row);
            const auto& weights = stencil.weights(column - stencil.reach, row - stencil.reach);
            for (std::size_t n = 0; n < sums.size(); ++n) {
                // Rounded after every term: near-ties between neighbours decide the track,
                // so a wider or reordered sum would send the forager another way.
                sums[n] = static_cast<float>(double{sums[n]} + weights[n] * amount);
            }
        }
    }
    return sums;
}

Sums signalsAround(const Grid<float, 2>& FoodMap, int x, int y, const SmellStencil& stencil) {
    const Box<2> cells{{x - stencil.reach, y - stencil.reach},
                       {x + stencil.reach, y + stencil.reach}};
    if (FoodMap.bounds().contains(cells.lower) && FoodMap.bounds().contains(cells.upper)) {
        return sumSignals(FoodMap, cells, stencil);
    }
    Grid<float, 2> extended(cells);
    forEachCell(cells, [&](Cell<2> cell) { extended[cell] = FoodMap.valueOr(cell, FrameValue); });
    return sumSignals(extended, cells, stencil);
}

}  // namespace

void neighborfood() {
    const ForagerState& forager = mapblock.forager;
    const Sums sums =
        signalsAround(mapblock.map.FoodMap, forager.PosX, forager.PosY, mapblock.tables.Stencil);

    Grid<float, 2>& Smell = mapblock.sensing.Smell;
    Smell(0, 0) = 0;
    for (std::size_t n = 0; n < Dir.size(); ++n) Smell[Dir[n].step] = sums[n];
}

void neighborfood3d() {
    mapblock.sensing.Smell.fill(0);
    mapblock.sensing.Smell3(0, 0, 0) = 0;
}

SmellStencil smellStencil(const Grid<float, 2>& DecayFunction, float SignalRange) {
    // Unlike RangeSq, this square is not rounded to a float.
    const double rangeSquared = double{SignalRange} * double{SignalRange};
    const int RangeCells = wholeCells(SignalRange);
    const int reach = std::max(RangeCells + 1, 0);

    SmellStencil stencil{reach, Grid<SmellStencil::Weights, 2>(Box<2>::cube(-reach, reach)),
                         std::vector<std::uint32_t>(2 * reach + 1)};
    forEachCell(Box<2>::cube(-RangeCells, RangeCells), [&](Cell<2> offset) {
        const float weight = DecayFunction.valueOr(offset, 0);
        if (weight == 0 || squaredLength(offset) > rangeSquared) return;
        for (std::size_t n = 0; n < Dir.size(); ++n) {
            const int x = Dir[n].step[0] + offset[0];
            const int y = Dir[n].step[1] + offset[1];
            stencil.weights(x, y)[n] = double{weight};
            stencil.smeltRows[x + reach] |= 1U << (y + reach);
        }
    });
    return stencil;
}

}  // namespace quellborian
