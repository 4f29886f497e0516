/*
 * Turns the signal settings into a range in cells, a table of weights by offset and the stencil
 * made from that table. neighborsize() fills in the range, bounds and cell count in
 * mapblock.tables; neighbor() reads them, so it must run second. givesFiniteWeights() measures and
 * builds in the same way on tables of its own and leaves mapblock alone.
 */
#include "forage/neighbor.h"

#include <algorithm>
#include <cmath>

#include "forage/attenuation.h"
#include "forage/neighborfood.h"

namespace quellborian {
namespace {

Box<2> offsetBounds(const NeighborTables& tables) {
    return {{tables.IMin, tables.JMin}, {tables.IMax, tables.JMax}};
}

// The rim counts: with a RangeSq of 4, (2, 0) is visited and (1, 2), at 5, is not.
template <std::size_t Rank, typename Visit>
void forEachInRange(const Box<Rank>& offsets, float RangeSq, Visit visit) {
    forEachCell(offsets, [&](Cell<Rank> offset) {
        if (static_cast<float>(squaredLength(offset)) <= RangeSq) visit(offset);
    });
}

// On a map, a RangeCells of 2 with a RangeSq of 4 gives 13 cells, the centre included. If
// MapDimension is neither 2 nor 3, RangeSq keeps its old value and NumCells stays 0.
void measureRange(NeighborTables& tables, float SignalRange, int MapDimension) {
    tables.RangeCells = wholeCells(SignalRange);
    tables.IMin = tables.JMin = -tables.RangeCells;
    tables.IMax = tables.JMax = tables.RangeCells;
    tables.NumCells = 0;

    const double range = SignalRange;
    const auto count = [&](auto /*offset*/) { ++tables.NumCells; };
    if (MapDimension == 2) {
        tables.RangeSq = static_cast<float>(range * range);
        forEachInRange(offsetBounds(tables), tables.RangeSq, count);
    } else if (MapDimension == 3) {
        // The cube, though it is compared with a squared length: studies rely on this count.
        tables.RangeSq = static_cast<float>(range * range * range);
        forEachInRange(Box<3>::cube(tables.IMin, tables.IMax), tables.RangeSq, count);
    }
}

Grid<float, 2> decayTable(const SignalSettings& signal, const NeighborTables& tables) {
    Grid<float, 2> table(offsetBounds(tables));
    forEachInRange(table.bounds(), tables.RangeSq,
                   [&](Cell<2> offset) { table[offset] = offsetWeight(signal, offset); });
    return table;
}

}  // namespace

void neighborsize() {
    measureRange(mapblock.tables, mapblock.signal.SignalRange, mapblock.map.MapDimension);
}

void neighbor() {
    NeighborTables& tables = mapblock.tables;
    if (mapblock.map.MapDimension == 2) tables.DecayFunction = decayTable(mapblock.signal, tables);
    if (!tables.DecayFunction) return;

    // smellStencil() passes over weights of 0, so the stencil built next smells no cell, whatever
    // bounds the table has.
    if (mapblock.map.MapDimension == 3) tables.DecayFunction->fill(0);
    tables.Stencil = smellStencil(*tables.DecayFunction, mapblock.signal.SignalRange);
}

bool givesFiniteWeights(const SignalSettings& signal) {
    NeighborTables trial;
    measureRange(trial, signal.SignalRange, 2);
    const Grid<float, 2> table = decayTable(signal, trial);
    return std::all_of(table.values().begin(), table.values().end(),
                       [](float weight) { return std::isfinite(weight); });
}

}  // namespace quellborian
