#pragma once

#include <cstdint>
#include <string_view>

#include "world/grid.h"

namespace quellborian {

/// What every cell around a map or a volume holds: it stands for everything outside.
inline constexpr float FrameValue = -9.0F;

/// The colour number of a cell of the volume that is not drawn; any negative number means the same.
inline constexpr std::int32_t kNotDrawn = -1;

enum class Fractal { Plain = 1, Clumped = 2 };

/// The map now loaded. A map and a volume may both be in memory, but the sizes fit only the
/// current one.
struct CurrentMap {
    std::int32_t MapDimension = 0;  ///< 2 for FoodMap, 3 for FoodVolume, anything else for none.
    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
    std::int32_t SizeZ = 0;
    Fractal FractalType{};
    Grid<float, 2> FoodMap;
    Grid<float, 3> FoodVolume;
    Grid<std::int32_t, 3> ICOLR;  ///< The colour number of each cell of the volume.
};

/// The cells within the frame.
inline Box<2> mapCells(const CurrentMap& map) {
    return Box<2>::upTo({map.SizeX, map.SizeY});
}

inline Box<3> volumeCells(const CurrentMap& map) {
    return Box<3>::upTo({map.SizeX, map.SizeY, map.SizeZ});
}

/// The cells of a volume that are left out of its drawing, to show the inside.
inline Box<3> CutawayOctant(const CurrentMap& map) {
    return {{map.SizeX / 2, map.SizeY / 2, map.SizeZ / 2}, volumeCells(map).upper};
}

/// Makes a map of zeros current, with room for its frame from index `lowest` on.
/// If it does not fit into memory, throws a Failure that names `purpose`.
void replaceFoodMap(CurrentMap& map, const Cell<2>& size, std::string_view purpose, int lowest = 0);

/// The same for a volume and its colour numbers.
void replaceFoodVolume(CurrentMap& map, const Cell<3>& size, std::string_view purpose);

/// Sets the frame around a map that has been filled.
void finishFoodMap(CurrentMap& map);

/// Cuts an octant out of the drawing of a volume that has been filled and coloured, and frames it.
void finishFoodVolume(CurrentMap& map);

}  // namespace quellborian
