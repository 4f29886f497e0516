/*
 * Supplies the table of comparisons: how to prepare the input, the program's code, and a plain
 * baseline to measure it against. Both halves work on the shared mapblock, which the preparation
 * fills through scripted menu commands, and on text files in the current folder. The wrapper timed
 * turns a function without arguments into a benchmark body, so that only the calls inside its loop
 * are measured.
 */
#include "speed.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "forage/neighborfood.h"
#include "records/results.h"
#include "steps.h"
#include "support/plainsmell.h"
#include "views/foodmap.h"
#include "views/volume.h"
#include "world/mapblock.h"
#include "world/mapfile.h"

namespace quellborian {
namespace {

using benchmark::State;

// Shared by both halves of the batch comparison, so that each reads the map equally often.
constexpr int kRunsPerBatch = 50;

CurrentMap& map = mapblock.map;

template <void (*work)()>
void timed(State& state) {
    for ([[maybe_unused]] const auto pass : state) work();
}

void writeMap() {
    reserveOutputMapFile("written.txt");
    saveNewMap();
}

void writeMapWithSnprintf() {
    // Binary mode, because the format below writes its own carriage return.
    std::FILE* const file = std::fopen("written.txt", "wb");
    std::array<char, 64> line{};
    forEachCell<Order::Record>(mapCells(map), [&](Cell<2> cell) {
        // Nine significant digits are enough to give back the same float. The # keeps the trailing
        // zeros, so 0.5 is written as 0.500000000.
        const int length = std::snprintf(line.data(), line.size(), " %d %d %#.9g\r\n", cell[0],
                                         cell[1], double{map.FoodMap[cell]});
        std::fwrite(line.data(), 1, length, file);
    });
    std::fclose(file);
}

void readMapWithStrtof() {
    std::FILE* const file = std::fopen("map.txt", "rb");
    std::array<char, 64> line{};
    const auto nextLine = [&] { return std::fgets(line.data(), line.size(), file); };
    // The first two lines are no cells, so the loop starts at the third.
    nextLine();
    nextLine();
    forEachCell<Order::Record>(mapCells(map), [&](Cell<2> cell) {
        char* rest = nextLine();
        // Each strtol moves rest past the number it has read. After the two coordinates rest
        // stands before the food, and the cell's place comes from the loop alone, so the file must
        // be in the order of forEachCell.
        std::strtol(rest, &rest, 10);
        std::strtol(rest, &rest, 10);
        map.FoodMap[cell] = std::strtof(rest, nullptr);
    });
    std::fclose(file);
}

void drawMap() {
    drawFoodMapIn(MapArea);
}

QImage& plainPicture() {
    // Made on the first call and then kept, so the canvas must have its size by then; main opens
    // the window before any benchmark runs.
    static QImage picture(kit::canvas().width(), kit::canvas().height(), QImage::Format_RGB32);
    return picture;
}

void drawMapWithFillRect() {
    QPainter painter(&plainPicture());
    const double width = 0.5 * plainPicture().width() / map.SizeX;
    const double height = 0.55 * plainPicture().height() / map.SizeY;
    forEachCell<Order::Record>(mapCells(map), [&](Cell<2> cell) {
        // Cells count from 1 and the picture's y grows downwards: column 1 begins at x = 0, and
        // row SizeY has its top at y = 0.
        const QRectF rect((cell[0] - 1) * width, (map.SizeY - cell[1]) * height, width, height);
        // Food of 1 gives palette entry 207, and 0.5 gives 103, since the cast drops the fraction.
        painter.fillRect(rect, QColor(kit::kPalette[static_cast<int>(map.FoodMap[cell] * 207)]));
    });
}

/// At ten thousand cells, so that the processor cannot learn where the food lies.
template <void (*smell)()>
void smellEverywhere() {
    // 15 to 114 is 100 cells a side, which leaves 14 cells of the 128 map free on every side.
    forEachCell(Box<2>::cube(15, 114), [](Cell<2> cell) {
        mapblock.forager = {.PosX = cell[0], .PosY = cell[1]};
        smell();
        // Counts as a use of all memory, so the compiler cannot drop the smells of one cell
        // because the next cell overwrites them.
        benchmark::ClobberMemory();
    });
}

void smellWithPlainLoops() {
    for (const CompassPoint& point : Dir) {
        mapblock.sensing.Smell[point.step] =
            plainSmell(point.step, [](int x, int y) { return map.FoodMap(x, y); });
    }
}

void batch() {
    runBatch(kRunsPerBatch);
}

// The baseline only reads the map and makes no runs, so the program must read, walk and record in
// less time than a plain reading takes.
void batchOfPlainReadings() {
    for (int run = 0; run < kRunsPerBatch; ++run) readMapWithStrtof();
}

void makeFractal() {
    perform({menu(kFractalCommand), ok(kFractalDialog, {{kGridSizeField, "1024"}})});
}

void drawFractalsNumbersWithMt19937() {
    std::mt19937 engine;
    std::uniform_real_distribution<float> uniform;
    double sum = 0;
    for (int draw = 0; draw < 25'200'000; ++draw) sum += double{uniform(engine)};
    // Without a use of the sum, the compiler could remove the whole loop.
    benchmark::DoNotOptimize(sum);
}

void paintThreeFacesOfEveryCube() {
    QPainter painter(&plainPicture());
    painter.setPen(Qt::NoPen);
    // The edges of a cube as the program's view has them.
    const std::array edges{QPointF(-2.7, 0.6), QPointF(1.6, 1.0), QPointF(0, -2.9)};
    forEachCell(volumeCells(map), [&](Cell<3> cell) {
        // A negative colour marks a cube that is not drawn, and it would be no valid index into
        // the palette.
        if (map.ICOLR[cell] < 0) return;
        painter.setBrush(QColor(kit::kPalette[map.ICOLR[cell]]));
        const QPointF corner =
            QPointF(480, 330) + cell[0] * edges[0] + cell[1] * edges[1] + cell[2] * edges[2];
        for (int face = 0; face < 3; ++face) {
            // The three faces take the edges in pairs 0 and 1, 1 and 2, 2 and 0, and all of them
            // meet at the same corner.
            const QPointF first = edges[face];
            const QPointF second = edges[(face + 1) % 3];
            const std::array quad{corner, corner - first, corner - first - second, corner - second};
            painter.drawConvexPolygon(quad.data(), quad.size());
        }
    });
}

}  // namespace

const std::vector<Comparison>& comparisons() {
    const auto millionCells = [] {
        importClumps(1000, "0");
        openResults("results.txt");
    };
    // Built once and returned by reference: main registers from it, and the reporter later looks
    // up its results by the same names.
    static const std::vector<Comparison> all{
        {"write a million cells", millionCells, timed<writeMap>, timed<writeMapWithSnprintf>, 2.5},
        {"read a million cells", millionCells, timed<readmap>, timed<readMapWithStrtof>, 3},
        {"draw a 1024 map", [] { importClumps(1024, "0"); }, timed<drawMap>,
         timed<drawMapWithFillRect>, 5},
        {"smell, 50% food", [] { importClumps(128, "0.5"); }, timed<smellEverywhere<neighborfood>>,
         timed<smellEverywhere<smellWithPlainLoops>>, 4},
        {"smell, 2% food", [] { importClumps(128, "0.98"); }, timed<smellEverywhere<neighborfood>>,
         timed<smellEverywhere<smellWithPlainLoops>>, 15},
        {"a run of a batch", [] { importClumps(128, "0.7"); }, timed<batch>,
         timed<batchOfPlainReadings>, 1.4},
        {"a fractal of 1024", [] {}, timed<makeFractal>, timed<drawFractalsNumbersWithMt19937>, 5},
        {"view a 100 volume", [] { generateVolume(100); }, timed<volplot>,
         timed<paintThreeFacesOfEveryCube>, 20},
    };
    return all;
}

}  // namespace quellborian
