#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "support/scratch.h"
#include "support/script.h"
#include "world/mapblock.h"

namespace quellborian {

using namespace resource;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using Lines = std::vector<std::string>;

/// Cells and their food.
template <std::size_t Rank>
using Food = std::vector<std::pair<Cell<Rank>, float>>;

/// The lines of a text, each of which must end in CR LF.
Lines linesOf(const std::string& text);

/// A grid's values within `cells`, last index fastest, as a map file lists them.
template <typename Value, std::size_t Rank>
std::vector<Value> valuesOf(const Grid<Value, Rank>& grid, const Box<Rank>& cells) {
    std::vector<Value> values;
    forEachCell<Order::Record>(cells, [&](Cell<Rank> cell) { values.push_back(grid[cell]); });
    return values;
}

/// A copy of the window's pixels.
std::vector<kit::Pixel> picture();

/// The pixel at fractions of the window, y from the bottom.
kit::Pixel pixelAt(double x, double y);

/// How many pixels of a part of the window pass the test, or have that colour.
int countPixels(const kit::Rect& area, const std::function<bool(kit::Pixel)>& test);
int countPixels(const kit::Rect& area, kit::Pixel colour);

bool isBlank(const kit::Rect& area = kit::kWholeWindow);

/// In the current folder.
std::size_t countFiles();

/// Runs the script on a disk that is full once a file has that many bytes. Each system has its own.
Outcome runWithRoomFor(std::size_t bytes, const Script& script);

/// The freshly started program, in an empty folder.
class Program : public testing::Test {
protected:
    Program() { restartProgram(); }

    /// Plays a script that must not end the program. Gives the lines that it added to the results,
    /// and leaves the texts of its message boxes in `messages`.
    Lines play(const Script& script);

    /// Imports map.txt, after writing `text` to it.
    Lines importText(const std::string& text);

    /// Imports a map or a volume that holds `food`, and `elsewhere` in its other cells.
    template <std::size_t Rank>
    void import(const Cell<Rank>& size, const Food<Rank>& food = {}, float elsewhere = 0);

    Lines setSignal(Entries entries) {
        return play({menu(kSignalCommand), ok(kSignalDialog, std::move(entries))});
    }

    /// A single run from the given cell.
    template <std::size_t Rank>
    Lines runFrom(const Cell<Rank>& start);

    ScratchFolder folder;
    Lines messages;
    CurrentMap& map = mapblock.map;
    ForagerState& forager = mapblock.forager;
};

}  // namespace quellborian
