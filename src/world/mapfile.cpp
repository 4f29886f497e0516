/*
 * Turns maps into text records and back, working on the shared mapblock. An import reads the
 * dimension and extents, sizes the stored grid, fills it in record order and then finishes it. An
 * export takes two steps: choosing a file claims it and raises a flag, and the next save writes
 * one map there and marks the choice as spent.
 */
#include "world/mapfile.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "records/recordreader.h"
#include "records/recordwriter.h"
#include "records/results.h"
#include "world/mapblock.h"

namespace quellborian {
namespace {

constexpr std::string_view kOutputRole = "map output file";

template <std::size_t Rank>
void writeMap(RecordWriter& out, const Grid<float, Rank>& food, const Box<Rank>& cells) {
    out.line(static_cast<std::int32_t>(Rank));
    // A 2 by 3 map gives the records "2" and "2 3", then six records that start with the indices
    // "1 1" and so on.
    std::apply([&](auto... extents) { out.line(extents...); }, cells.upper);
    forEachCell<Order::Record>(cells, [&](Cell<Rank> cell) {
        std::apply([&](auto... indices) { out.line(indices..., food[cell]); }, cell);
    });
}

/// The indices are read and ignored: the order of the records alone places the values.
template <std::size_t Rank>
float readCellRecord(RecordReader& in) {
    Cell<Rank> ignored{};
    float food = 0;
    std::apply([&](auto&... indices) { in.read(indices..., food); }, ignored);
    return food;
}

// Each cell takes Rank indices and one food value, so a 2 by 3 map needs 6 * 3 = 18 more numbers.
// An extent of 0 passes and gives a map without cells.
template <std::size_t Rank>
Cell<Rank> readExtents(RecordReader& in) {
    Cell<Rank> size{};
    std::apply([&](auto&... extents) { in.read(extents...); }, size);
    if (*std::min_element(size.begin(), size.end()) < 0)
        in.fail("holds a malformed, negative size");

    // A file too short for its extents fails where it ends, before they have cost any memory.
    if (!in.couldHold(Box<Rank>::upTo(size).cellCount() * (Rank + 1))) {
        // The loop has no exit of its own, so couldHold may refuse only files that truly run out.
        for (;;) readCellRecord<Rank>(in);  // until it throws
    }
    return size;
}

template <std::size_t Rank>
void readCells(RecordReader& in, Grid<float, Rank>& food, const Box<Rank>& cells) {
    forEachCell<Order::Record>(cells,
                               [&](Cell<Rank> cell) { food[cell] = readCellRecord<Rank>(in); });
}

/// The colour number of `food` in a volume whose positive values run from `Vmin` to `Vmax`.
std::int32_t importedColour(double food, double Vmin, double Vmax) {
    if (food < 0) return kNotDrawn;
    if (Vmin > Vmax) return 0;  // There is no food at all.
    if (Vmin == Vmax) return food > 0 ? 255 : kNotDrawn;

    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    // Zero food falls below Vmin: with a range of 1 to 3 it gives -127, while 2 gives 127 and 3
    // gives 255. The lower bound matters when the range is very narrow, as converting a double
    // outside the int range is undefined.
    return static_cast<std::int32_t>(std::max((food - Vmin) / (Vmax - Vmin) * 255.0, kLowest));
}

void colourImportedVolume(CurrentMap& map) {
    ValueRange positive;
    for (const float food : map.FoodVolume.values()) {
        if (food > 0) positive.include(food);
    }
    forEachCell(volumeCells(map), [&](Cell<3> cell) {
        map.ICOLR[cell] = importedColour(map.FoodVolume[cell], positive.min, positive.max);
    });
}

/// The path as the results file shows it: padded to 60 characters, but never cut.
std::string paddedName(const std::filesystem::path& path) {
    constexpr std::ptrdiff_t kWidth = 60;
    const std::string name = toText(path);
    // In UTF-8 only continuation bytes have the top bits 10, so a two-byte letter counts once.
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    const std::ptrdiff_t characters = std::count_if(name.begin(), name.end(), beginsCharacter);
    return name + std::string(std::max<std::ptrdiff_t>(kWidth - characters, 0), ' ');
}

}  // namespace

void reserveOutputMapFile(const std::filesystem::path& path) {
    // Claiming comes first: if it throws, the earlier choice and its flags stay as they were.
    File::claim(path, kOutputRole).close();
    mapblock.files.OutputMapFile = path;
    mapblock.files.SaveMap = true;
    mapblock.files.MapSaved = false;
}

void saveNewMap() {
    FileChoices& files = mapblock.files;
    if (!files.mapFileIsWaiting()) return;

    const CurrentMap& map = mapblock.map;
    File::replace(files.OutputMapFile, kOutputRole, [&](File file) {
        RecordWriter out(std::move(file));
        if (map.MapDimension == 2) {
            writeMap(out, map.FoodMap, mapCells(map));
        } else {
            writeMap(out, map.FoodVolume, volumeCells(map));
        }
        out.close();
    });
    // Reached only if the replacement did not throw, so a failed save leaves the file waiting.
    files.MapSaved = true;
}

void readmap() {
    RecordReader in(File::read(mapblock.files.InputMapFile, "map input file"));
    results().line("Input map = ", paddedName(mapblock.files.InputMapFile));

    CurrentMap& map = mapblock.map;
    in.read(map.MapDimension);
    if (map.MapDimension == 2) {
        replaceFoodMap(map, readExtents<2>(in), in.description());
        readCells(in, map.FoodMap, mapCells(map));
        finishFoodMap(map);
    } else if (map.MapDimension == 3) {
        replaceFoodVolume(map, readExtents<3>(in), in.description());
        readCells(in, map.FoodVolume, volumeCells(map));
        // Needs all cells read, since the colours depend on the smallest and largest positive
        // food.
        colourImportedVolume(map);
        finishFoodVolume(map);
    }
}

}  // namespace quellborian
