/*
 * Finds the cell where a run starts and puts the forager there. For a single run, start2d() and
 * start3d() draw the map, let the user choose how a cell is proposed, and let the proposal be
 * edited until it lies within the map; the forager moves only once a cell is confirmed.
 * startbatch() asks nothing and takes the middle. The templates serve maps and volumes alike, with
 * Rank as the number of axes.
 */
#include "forage/startcell.h"

#include <optional>
#include <string>

#include "kit/dialog.h"
#include "resources/resource.h"
#include "views/foodmap.h"
#include "views/volume.h"
#include "world/mapblock.h"
#include "world/prompts.h"

namespace quellborian {
namespace {

/// Numbered as the list of the "Starting Position" dialog.
enum class Start { Middle = 1, Maximum, Minimum, Mouse };

// Indexed by axis, so a 2-D map never touches the Z field.
constexpr std::array kCellFields{resource::kStartXField, resource::kStartYField,
                                 resource::kStartZField};

// The half is cut off before 1 is added: sizes 4 and 5 both give 3.
Cell<2> middleOf(const Cell<2>& size) {
    return {size[0] / 2 + 1, size[1] / 2 + 1};
}

/// One cell lower than on a map, on every axis; studies rely on it.
Cell<3> middleOf(const Cell<3>& size) {
    // Sizes 4 and 5 both give 2.
    return {size[0] / 2, size[1] / 2, size[2] / 2};
}

/// Whether the search for the minimum takes this amount for a piece of the frame.
template <std::size_t Rank>
bool passesForFrame(float food) {
    // In a volume every amount of -1 or less is passed over. On a map only FrameValue itself is,
    // so another negative amount can still be the minimum.
    return Rank == 2 ? food == FrameValue : food <= -1;
}

/// The first cell in element order with the most or the least food; all indices 0 if there is none.
template <std::size_t Rank>
Cell<Rank> extremeCell(const Grid<float, Rank>& food, const Box<Rank>& cells, Start extreme) {
    // Every choice but Maximum is taken as a search for the minimum.
    const bool most = extreme == Start::Maximum;
    Cell<Rank> found{};
    std::optional<float> best;
    forEachCell(cells, [&](Cell<Rank> cell) {
        const float amount = food[cell];
        if (!most && passesForFrame<Rank>(amount)) return;
        // A tie does not replace the cell found earlier: for the maximum, the amounts 3, 7, 7 give
        // the second cell. The empty `best` lets the first candidate in whatever its amount.
        if (best && (most ? amount <= *best : amount >= *best)) return;
        best = amount;
        found = cell;
    });
    return found;
}

template <std::size_t Rank>
std::string outsideMessage(const Box<Rank>& cells) {
    std::string message = "The start cell must lie within the map: ";
    for (std::size_t axis = 0; axis < Rank; ++axis) {
        message += "XYZ"[axis];
        message += " from 1 to " + std::to_string(cells.upper[axis]);
        message += axis + 1 < Rank ? ", " : ".";
    }
    return message;
}

/// Lets the user edit the proposed `cell`.
template <std::size_t Rank>
std::optional<Cell<Rank>> confirmCell(Cell<Rank> cell, const Box<Rank>& cells) {
    kit::Dialog& dialog = kit::dialog(resource::kStartCellDialog);
    for (std::size_t axis = 0; axis < Rank; ++axis)
        dialog.setInteger(kCellFields[axis], cell[axis]);

    // The fields are not set again after a refusal, so the user goes on from the entries just
    // made. Only a cell of the map or Cancel ends the loop.
    while (dialog.show()) {
        for (std::size_t axis = 0; axis < Rank; ++axis)
            cell[axis] = dialog.integer(kCellFields[axis]);
        if (cells.contains(cell)) return cell;
        warnUser(outsideMessage(cells));
    }
    return std::nullopt;
}

/// "Mouse" proposes the cell where the forager was `last`.
template <std::size_t Rank>
std::optional<Cell<Rank>> askStartCell(const Grid<float, Rank>& food, const Box<Rank>& cells,
                                       const Cell<Rank>& last) {
    // Without this check confirmCell() could accept no entry, and Cancel would be the only way
    // out.
    if (cells.empty()) {
        warnUser("The map has no cells, so there is nowhere to start a run.");
        return std::nullopt;
    }
    kit::Dialog& dialog = kit::dialog(resource::kStartChoiceDialog);
    if (!dialog.show()) return std::nullopt;

    const Start StartChoice{dialog.integer(resource::kStartChoiceList)};
    if (StartChoice == Start::Mouse) return confirmCell(last, cells);
    if (StartChoice == Start::Middle) return confirmCell(middleOf(cells.upper), cells);
    return confirmCell(extremeCell(food, cells, StartChoice), cells);
}

template <std::size_t Rank>
void placeForager(const Cell<Rank>& cell) {
    mapblock.forager.PosX = cell[0];
    mapblock.forager.PosY = cell[1];
    // On a 2-D map PosZ keeps its value.
    if constexpr (Rank == 3) mapblock.forager.PosZ = cell[2];
}

}  // namespace

void startbatch() {
    drawFoodMapIn(MapArea);
    // The middle is not checked against the map, hence the need for a map with cells.
    placeForager(middleOf(mapCells(mapblock.map).upper));
}

bool start2d() {
    drawFoodMapIn(MapArea);
    const ForagerState& forager = mapblock.forager;
    const auto cell =
        askStartCell(mapblock.map.FoodMap, mapCells(mapblock.map), {forager.PosX, forager.PosY});
    if (cell) placeForager(*cell);
    return cell.has_value();
}

bool start3d() {
    volplot();
    const ForagerState& forager = mapblock.forager;
    const auto cell = askStartCell(mapblock.map.FoodVolume, volumeCells(mapblock.map),
                                   {forager.PosX, forager.PosY, forager.PosZ});
    if (cell) placeForager(*cell);
    return cell.has_value();
}

}  // namespace quellborian
