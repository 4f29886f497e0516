#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "world/currentmap.h"
#include "world/grid.h"
#include "world/heading.h"

namespace quellborian {

struct FileChoices {
    std::filesystem::path InputMapFile;
    std::filesystem::path ResultsFile;
    std::filesystem::path OutputMapFile;
    std::filesystem::path BitmapFile;
    bool SaveMap = false;   ///< An OutputMapFile has been chosen.
    bool MapSaved = false;  ///< It has been given its one map.

    [[nodiscard]] bool mapFileIsWaiting() const { return SaveMap && !MapSaved; }
};

/// Numbered as the list of the "Signal Properties" dialog.
enum class Decay { Normal = 1, Exponential, Uniform, InverseSquareRoot, DirectionalCurrents };

/// A switch is on at 1, and off at any other value.
constexpr bool isOn(std::int32_t setting) {
    return setting == 1;
}

struct SignalSettings {
    float SignalRange = 0;  ///< In cells, 0 to 10; -999 from an empty field: nothing is smelt.
    Decay DecayType{};
    float DecayMean = 0;
    float DecayStdDev = 0;
    float DecayRate = 0;
    std::int32_t CurrentsOn = 0;
    std::int32_t ContactOn = 0;
    std::int32_t DistanceOn = 0;
    std::int32_t RandomWalk = 0;
    std::int32_t StraightOn = 0;
};

/// The weights of the cells around the forager, for all eight of its neighbours at once.
struct SmellStencil {
    using Weights = std::array<double, Dir.size()>;  ///< In the order of Dir.

    int reach = 0;             ///< The largest offset on either axis.
    Grid<Weights, 2> weights;  ///< By the offset from the forager.
    /// For each column from the west, a bit for each row from the south that has any weight.
    std::vector<std::uint32_t> smeltRows;
};

struct NeighborTables {
    std::int32_t RangeCells = 0;  ///< SignalRange, rounded.
    std::int32_t IMin = 0;
    std::int32_t IMax = 0;
    std::int32_t JMin = 0;
    std::int32_t JMax = 0;
    float RangeSq = 0;          ///< The largest squared length of an offset in range.
    std::int32_t NumCells = 0;  ///< The number of offsets in range.

    /// The weight of food at each offset. Absent until it is first built for a 2-D map.
    std::optional<Grid<float, 2>> DecayFunction;

    /// DecayFunction and SignalRange, rearranged for speed whenever either may have changed.
    SmellStencil Stencil;
};

struct ForagerState {
    std::int32_t PosX = 0;
    std::int32_t PosY = 0;
    std::int32_t PosZ = 0;
    Heading Orientation{};
};

/// The offsets of the forager's own cell and its neighbours.
template <std::size_t Rank>
inline constexpr auto kBlock = Box<Rank>::cube(-1, 1);

struct SensingArrays {
    Grid<float, 2> Smell{kBlock<2>};  ///< The signal at each neighbour; 0 at the centre.
    Grid<float, 3> Smell3{kBlock<3>};
    Grid<float, 1> DirWeight{Box<1>::upTo({8})};      ///< By the turn from the heading, clockwise.
    Grid<float, 1> HeadingWeight{Box<1>::upTo({8})};  ///< By compass point.
    Grid<float, 2> WeightGrid{kBlock<2>};             ///< By offset.
};

/// The track of the last 3-D run. Slot n, counted from 1, is element n - 1.
struct StoredPath {
    std::vector<std::int32_t> PathX;
    std::vector<std::int32_t> PathY;
    std::vector<std::int32_t> PathZ;
    std::int64_t PathLength = 0;  ///< The next free slot.
};

/// A cell's size in the 1000 by 1000 units of a map's drawing.
struct DrawingScale {
    float CellWidth = 0;
    float CellHeight = 0;
};

/// All the state that outlives a command.
struct MapBlock {
    CurrentMap map;
    FileChoices files;
    SignalSettings signal;
    NeighborTables tables;
    ForagerState forager;
    SensingArrays sensing;
    StoredPath path;
    DrawingScale scale;
};

inline MapBlock mapblock;

}  // namespace quellborian
