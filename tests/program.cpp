/*
 * Gives the tests their means of driving the program and of reading what it shows and writes.
 * `importText`, `import` and `runFrom` go through `play`, which runs a script with a results file
 * of its own and returns that file's lines. The picture helpers turn fractions of the canvas into
 * pixels and count or compare them.
 */
#include "program.h"

#include <iomanip>
#include <sstream>

#include "records/results.h"

namespace quellborian {
namespace {

/// The pixels within `area`, as (column, row from the top).
Box<2> pixelsOf(const kit::Rect& area) {
    const auto column = [](double x) { return static_cast<int>(x * kit::canvas().width()); };
    // Heights are measured from the bottom but pixel rows from the top, hence 1 - y.
    const auto row = [](double y) { return static_cast<int>((1 - y) * kit::canvas().height()); };
    // The right and bottom edges are left out, so neighbouring areas share no pixel: on a canvas
    // 100 wide, 0.25 to 0.5 gives columns 25 to 49.
    return {{column(area.left), row(area.top)}, {column(area.right) - 1, row(area.bottom) - 1}};
}

kit::Pixel pixel(const Cell<2>& place) {
    return kit::canvas().pixels()[place[1] * kit::canvas().width() + place[0]];
}

}  // namespace

Lines linesOf(const std::string& text) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end = 0; (end = text.find("\r\n", start)) != text.npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // Text after the last CR LF is not returned but fails the test.
    EXPECT_EQ(text.substr(start), "") << "a line without CR LF";
    return lines;
}

std::vector<kit::Pixel> picture() {
    // A copy, so that it can be compared with the canvas after further drawing.
    return {kit::canvas().pixels().begin(), kit::canvas().pixels().end()};
}

kit::Pixel pixelAt(double x, double y) {
    // An area without extent holds no pixels, but its lower corner is still the pixel at the
    // point.
    return pixel(pixelsOf({x, y, x, y}).lower);
}

int countPixels(const kit::Rect& area, const std::function<bool(kit::Pixel)>& test) {
    int count = 0;
    forEachCell(pixelsOf(area), [&](Cell<2> place) { count += test(pixel(place)) ? 1 : 0; });
    return count;
}

int countPixels(const kit::Rect& area, kit::Pixel colour) {
    return countPixels(area, [=](kit::Pixel found) { return found == colour; });
}

bool isBlank(const kit::Rect& area) {
    return countPixels(area, kit::kPalette[kit::kWhite]) == pixelsOf(area).cellCount();
}

std::size_t countFiles() {
    // Counts the entries of the current folder, without looking into subfolders.
    return std::distance(std::filesystem::directory_iterator("."), {});
}

Lines Program::play(const Script& script) {
    const std::filesystem::path file = folder.path() / "played.txt";
    openResults(file);
    const Outcome outcome = runScript(script);
    // Kept for the test to examine, since only the results are returned.
    messages = outcome.messages;
    // A script that is meant to end the program with an error has to use `runScript` itself.
    EXPECT_EQ(outcome.exitCode, 0) << testing::PrintToString(messages);
    return linesOf(readFile(file));
}

Lines Program::importText(const std::string& text) {
    writeFile("map.txt", text);
    return play({menu(kImportCommand), pick("map.txt")});
}

template <std::size_t Rank>
void Program::import(const Cell<Rank>& size, const Food<Rank>& food, float elsewhere) {
    // Holds the cells from 1 to `size`, without a frame. Those not named in `food` get
    // `elsewhere`.
    Grid<float, Rank> cells(Box<Rank>::upTo(size), elsewhere);
    for (const auto& [cell, amount] : food) cells[cell] = amount;

    std::ostringstream text;
    // Nine significant digits are enough to read the same float back.
    text << Rank << '\n' << std::setprecision(9);
    for (const int extent : size) text << extent << ' ';
    // The reader goes by position and ignores the indices, so the records must be written in the
    // file's own order.
    forEachCell<Order::Record>(cells.bounds(), [&](Cell<Rank> cell) {
        text << '\n';
        for (const int index : cell) text << index << ' ';
        text << cells[cell];
    });
    importText(text.str());
}

template <std::size_t Rank>
Lines Program::runFrom(const Cell<Rank>& start) {
    constexpr std::array kFields{kStartXField, kStartYField, kStartZField};
    Entries entries;
    // A flat map has no Z field to fill, so just the first `Rank` fields get an entry.
    for (std::size_t n = 0; n < Rank; ++n) entries[kFields[n]] = std::to_string(start[n]);
    return play({menu(kSingleRunCommand), ok(kStartChoiceDialog), ok(kStartCellDialog, entries)});
}

// The templates are defined in this file, so the two ranks that the tests use are instantiated
// here for the linker to find.
template void Program::import(const Cell<2>&, const Food<2>&, float);
template void Program::import(const Cell<3>&, const Food<3>&, float);
template Lines Program::runFrom(const Cell<2>&);
template Lines Program::runFrom(const Cell<3>&);

}  // namespace quellborian
