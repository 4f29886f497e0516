#include "world/currentmap.h"

#include <limits>
#include <new>
#include <string>

#include "platform/platform.h"
#include "records/failure.h"

namespace quellborian {
namespace {

// The frame, and the reach of the forager's smell beyond it, need 32-bit indices too.
constexpr int kLargestExtent = std::numeric_limits<int>::max() - 64;

template <std::size_t Rank>
[[noreturn]] void failStorage(const Cell<Rank>& size, std::string_view purpose) {
    std::string extents;
    for (const int extent : size)
        extents += (extents.empty() ? "" : " by ") + std::to_string(extent);
    throw Failure("There is not enough memory for the " + extents + " cells of the " +
                  std::string(purpose) + '.');
}

/// Releases `grids`, and creates them anew around `size` cells.
template <std::size_t Rank, typename... Values>
void recreate(const Cell<Rank>& size, int lowest, std::string_view purpose,
              Grid<Values, Rank>&... grids) {
    auto bounds = Box<Rank>::cube(lowest, lowest);
    for (std::size_t axis = 0; axis < Rank; ++axis) {
        if (size[axis] > kLargestExtent) failStorage(size, purpose);
        bounds.upper[axis] = size[axis] + 1;
    }
    // A system may grant more memory than it has, and then kill the process that fills it.
    constexpr double kBytesPerCell = (sizeof(Values) + ...);
    const double bytes = bounds.cellCount() * kBytesPerCell;
    if (bytes > platform::physicalMemoryBytes()) failStorage(size, purpose);

    ((grids = {}), ...);
    try {
        ((grids = Grid<Values, Rank>(bounds)), ...);
    } catch (const std::bad_alloc&) {
        failStorage(size, purpose);
    }
}

/// Every element of `grid` that is not among `cells` gets `value`.
template <typename Value, std::size_t Rank>
void setMapFrame(Grid<Value, Rank>& grid, const Box<Rank>& cells, Value value) {
    for (std::size_t axis = 0; axis < Rank; ++axis) {
        Box<Rank> below = grid.bounds();
        below.upper[axis] = cells.lower[axis] - 1;
        grid.fill(below, value);

        Box<Rank> above = grid.bounds();
        above.lower[axis] = cells.upper[axis] + 1;
        grid.fill(above, value);
    }
}

}  // namespace

void replaceFoodMap(CurrentMap& map, const Cell<2>& size, std::string_view purpose, int lowest) {
    recreate(size, lowest, purpose, map.FoodMap);
    map.MapDimension = 2;
    map.SizeX = size[0];
    map.SizeY = size[1];
}

void replaceFoodVolume(CurrentMap& map, const Cell<3>& size, std::string_view purpose) {
    recreate(size, 0, purpose, map.FoodVolume, map.ICOLR);
    map.MapDimension = 3;
    map.SizeX = size[0];
    map.SizeY = size[1];
    map.SizeZ = size[2];
}

void finishFoodMap(CurrentMap& map) {
    setMapFrame(map.FoodMap, mapCells(map), FrameValue);
}

void finishFoodVolume(CurrentMap& map) {
    const Box<3> cells = volumeCells(map);
    map.ICOLR.fill(CutawayOctant(map), kNotDrawn);
    setMapFrame(map.ICOLR, cells, kNotDrawn);
    setMapFrame(map.FoodVolume, cells, FrameValue);
}

}  // namespace quellborian
