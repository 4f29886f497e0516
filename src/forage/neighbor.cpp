#include "forage/neighbor.h"

#include "forage/attenuation.h"
#include "forage/neighborfood.h"

namespace quellborian {
namespace {

/// The square of the range on a map, but its cube in a volume, as results files have always had it.
template <std::size_t Rank>
float threshold(float SignalRange) {
    double power = 1;
    for (std::size_t axis = 0; axis < Rank; ++axis) power *= double{SignalRange};
    return static_cast<float>(power);
}

template <std::size_t Rank, typename Visit>
void forEachOffsetInRange(float SignalRange, Visit visit) {
    const int reach = wholeCells(SignalRange);
    const float RangeSq = threshold<Rank>(SignalRange);
    forEachCell(Box<Rank>::cube(-reach, reach), [&](Cell<Rank> offset) {
        if (static_cast<float>(squaredLength(offset)) <= RangeSq) visit(offset);
    });
}

template <std::size_t Rank>
void countOffsets(NeighborTables& tables, float SignalRange) {
    tables.RangeSq = threshold<Rank>(SignalRange);
    forEachOffsetInRange<Rank>(SignalRange, [&](Cell<Rank> /*offset*/) { ++tables.NumCells; });
}

}  // namespace

void neighborsize() {
    NeighborTables& tables = mapblock.tables;
    const float SignalRange = mapblock.signal.SignalRange;
    tables.RangeCells = wholeCells(SignalRange);
    tables.IMin = tables.JMin = -tables.RangeCells;
    tables.IMax = tables.JMax = tables.RangeCells;

    tables.NumCells = 0;
    if (mapblock.map.MapDimension == 2) countOffsets<2>(tables, SignalRange);
    if (mapblock.map.MapDimension == 3) countOffsets<3>(tables, SignalRange);
}

void neighbor() {
    NeighborTables& tables = mapblock.tables;
    if (mapblock.map.MapDimension == 2) tables.DecayFunction = decayTable(mapblock.signal);
    if (!tables.DecayFunction) return;

    if (mapblock.map.MapDimension == 3) tables.DecayFunction->fill(0);
    tables.Stencil = smellStencil(*tables.DecayFunction, mapblock.signal.SignalRange);
}

Grid<float, 2> decayTable(const SignalSettings& signal) {
    const int reach = wholeCells(signal.SignalRange);
    Grid<float, 2> table(Box<2>::cube(-reach, reach));
    forEachOffsetInRange<2>(signal.SignalRange,
                            [&](Cell<2> offset) { table[offset] = offsetWeight(signal, offset); });
    return table;
}

}  // namespace quellborian
