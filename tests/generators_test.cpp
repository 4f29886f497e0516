/*
 * Works the map generators through their menus and dialogs, and rebuilds the expected food from a
 * second random stream. The fixture fixes the program's seed, and `draws` starts from the same
 * one, so a test must take its numbers in the very order in which the generator takes them. A test
 * that generates again first sets `draws` back to the seed, because the program's own stream also
 * begins again. Later tests check the properties of large fractals, and what is left after a
 * cancelled, refused or oversized request.
 */
#include <QApplication>
#include <QProgressBar>
#include <cmath>
#include <iomanip>
#include <set>
#include <sstream>

#include "program.h"
#include "world/random.h"

namespace quellborian {
namespace {

constexpr std::uint64_t kSeed = 7;

class Generators : public Program {
protected:
    Generators() { Random::fixSeed(kSeed); }

    // Leaves out the frame of -9 that surrounds the map. The last index runs fastest, which is
    // also the order of the draws.
    std::vector<float> cells() { return valuesOf(map.FoodMap, mapCells(map)); }

    void makeFractal(const std::string& HValue, int size) {
        play({menu(kFractalCommand), ok(kFractalDialog, {{kHValueField, HValue},
                                                         {kGridSizeField, std::to_string(size)}})});
    }

    /// The numbers that the generator under test draws.
    Random draws{kSeed};
    // Unequal sides, so that exchanged rows and columns would show.
    const Step twoByThree = ok(kMapSizeDialog, {{kRowsField, "2"}, {kColumnsField, "3"}});
};

TEST_F(Generators, AnEvenMapHasRowsAlongXAndAFrame) {
    import <2>({5, 5});
    // A larger map is loaded and the window exposed beforehand, so cells or a picture left over
    // from it would fail the checks below.
    play({expose(), menu(kEvenMapCommand), twoByThree});
    // Two rows of three cells become four rows of five with the frame: 20 values.
    EXPECT_THAT(valuesOf(map.FoodMap, map.FoodMap.bounds()), ElementsAre(-9, -9, -9, -9, -9,  //
                                                                         -9, 1, 1, 1, -9,     //
                                                                         -9, 1, 1, 1, -9,     //
                                                                         -9, -9, -9, -9, -9));
    EXPECT_TRUE(isBlank());
}

TEST_F(Generators, ARandomMapTakesOneDrawForEachCell) {
    play({menu(kRandomMapCommand), twoByThree});
    for (const float food : cells()) EXPECT_EQ(food, draws.uniform());
}

TEST_F(Generators, ClumpsTakeTheAmountFirstAndTheDecisionSecond) {
    // The comparison below is strict, so a draw equal to the cutoff clears its cell. A cutoff of
    // -999 lies below the draws and clears nothing.
    for (const auto& [text, cutoff] : {std::pair{"0.5", 0.5F}, {"1", 1.0F}, {"", -999.0F}}) {
        play({menu(kClumpsCommand), twoByThree, ok(kCutoffDialog, {{kCutoffField, text}})});
        draws = Random(kSeed);
        for (const float food : cells()) {
            // Drawn even if the cell ends up as 0. Two numbers are used for each cell whatever the
            // decision, or the later cells would fall out of step.
            const float amount = draws.uniform();
            EXPECT_EQ(food, draws.uniform() > cutoff ? amount : 0) << text;
        }
    }
}

TEST_F(Generators, EverySeedingDiffersHoweverCloseInTime) {
    // Lifts the fixture's fixed seed, with which the streams would all be alike.
    Random::fixSeed(std::nullopt);
    // One float would not do as a key: among 2^24 equally likely values, 10'000 draws give about
    // three equal pairs by chance alone.
    std::set<std::array<float, 3>> beginnings;
    for (int n = 0; n < 10'000; ++n) {
        Random random = Random::fresh();
        beginnings.insert({random.uniform(), random.uniform(), random.uniform()});
    }
    EXPECT_EQ(beginnings.size(), 10'000);
}

TEST_F(Generators, TheFourFillsOfAVolume) {
    for (const int fill : {1, 2, 3, 4}) {
        Script script{menu(kVolumeCommand),
                      ok(kVolumeDialog, {{kVolumeXField, "4"},
                                         {kVolumeYField, "5"},
                                         {kVolumeDepthField, "8"},
                                         {kFillTypeList, std::to_string(fill)}})};
        // Fills 3 and 4 ask for a cutoff in a second dialog. It is accepted as it stands, and the
        // 0.7 below is the value it then holds.
        if (fill >= 3) script.push_back(ok(kCutoffDialog));
        play(script);
        ASSERT_EQ(map.FoodVolume.bounds().upper, (Cell<3>{5, 6, 9}));

        draws = Random(kSeed);
        // The order matters, since each cell inside takes the next numbers of the stream. Cells of
        // the frame take none.
        forEachCell<Order::Record>(map.FoodVolume.bounds(), [&](Cell<3> cell) {
            const auto [i, j, k] = cell;
            float food = -9;
            if (volumeCells(map).contains(cell)) {
                food = draws.uniform();
                if (fill >= 3 && draws.uniform() <= 0.7F) food = 0;
                // Even fills grow with depth: with 8 layers the factor is 0 at k = 1 and 7/8 at k
                // = 8, so it never reaches 1.
                if (fill % 2 == 0) food *= static_cast<float>(k - 1) / 8;
            }
            // The octant that is cut away begins at half of each size, rounded down: 4, 5 and 8
            // give 2, 2 and 4.
            const bool hidden = food < 0 || (i >= 2 && j >= 2 && k >= 4);
            EXPECT_EQ(map.FoodVolume[cell], food);
            // The product is taken in double and then truncated, so food of 0.5 gives 127.
            EXPECT_EQ(map.ICOLR[cell], hidden ? -1 : static_cast<int>(255 * double{food}));
        });
    }
}

TEST_F(Generators, AFractalOfSizeTwoByHand) {
    makeFractal("1", 2);

    // Twelve uniform numbers have the mean 6 and the variance 12 / 12 = 1, so the sum less 6 is
    // close to a standard normal number.
    const auto gauss = [&] {
        double sum = -6;
        for (int n = 0; n < 12; ++n) sum += double{draws.uniform()};
        return sum;
    };
    // A braced list is evaluated from left to right, which fixes which corner gets which draw.
    std::array corners{gauss(), gauss(), gauss(), gauss()};
    // These are references into `corners`, so the additions made by the loops below reach the
    // named values as well.
    auto& [southWest, northWest, southEast, northEast] = corners;
    // With H = 1 the spread falls by sqrt(0.5) at each half step: 1 for the corners, 0.707 here,
    // then 0.5. The centre is drawn before the corners are moved, and from their old values.
    double centre = (southWest + northWest + southEast + northEast) / 4 + gauss() * std::sqrt(0.5);
    for (double& corner : corners) corner += gauss() * std::sqrt(0.5);
    const double southAndNorth = (southEast + southWest + centre) / 3 + gauss() * 0.5;
    const double westAndEast = (northWest + southWest + centre) / 3 + gauss() * 0.5;
    for (double& corner : corners) corner += gauss() * 0.5;
    centre += gauss() * 0.5;

    // The range covers all seven values, though three of the corners are not cells of the map.
    // Scaling by the four visible cells alone would give other numbers.
    const auto [low, high] = std::minmax(
        {southWest, northWest, southEast, northEast, centre, southAndNorth, westAndEast});
    const std::array expected{centre, southAndNorth, westAndEast, northEast};
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_NEAR(double{cells().at(n)}, (expected[n] - low) / (high - low), 1e-6);
    }
}

TEST_F(Generators, AFractalOfAnySizeLiesWithinZeroAndOneAndIsFramedFromMinusOne) {
    // Sizes that are not powers of two are included.
    for (const int size : {1, 3, 7, 100, 256}) {
        makeFractal("0.7", size);
        ASSERT_EQ(map.FoodMap.bounds().lower, (Cell<2>{-1, -1}));
        ASSERT_EQ(mapCells(map).upper, (Cell<2>{size, size}));
        forEachCell(map.FoodMap.bounds(), [&](Cell<2> cell) {
            const float food = map.FoodMap[cell];
            // The cells begin at 1, so both index -1 and index 0 belong to the frame here.
            EXPECT_TRUE(mapCells(map).contains(cell) ? food >= 0 && food <= 1 : food == -9);
        });
    }
}

TEST_F(Generators, AFractalsRoughnessFollowsH) {
    // The mean squared difference between cells grows about as the distance to the power 2H.
    // The random additions make a smooth relief somewhat rougher than that.
    const auto variogram = [&](int lag) {
        double sum = 0;
        // With a lag of at most 32 the farthest cell read is 432, well inside the 512.
        forEachCell(Box<2>::cube(100, 400), [&](Cell<2> cell) {
            sum += std::pow(map.FoodMap[cell] - map.FoodMap(cell[0] + lag, cell[1]), 2);
        });
        return sum;
    };
    double rougher = 0;
    for (const double H : {0.2, 0.5, 0.9}) {
        makeFractal(std::to_string(H), 512);
        // From lag 4 to lag 32 the distance grows by 2^3, so the logarithm is about 3 * 2H. For H
        // = 0.5 the sum grows eightfold: 3 / 3 / 2 = 0.5. The scaling of the map to 0..1 cancels
        // in the ratio.
        const double measured = std::log2(variogram(32) / variogram(4)) / 3 / 2;
        EXPECT_NEAR(measured, H, 0.25);
        // The tolerance above is wide, so the order of the three results is checked too.
        EXPECT_GT(measured, rougher + 0.1);
        rougher = measured;
    }
}

TEST_F(Generators, PleaseWaitIsUpBeforeAFractalsMemoryIsTaken) {
    // Sees the application's events before their receivers do, and notes the map's size whenever a
    // progress bar is about to be painted.
    struct Watcher : QObject {
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Paint && qobject_cast<QProgressBar*>(object) != nullptr) {
                sizesSeen.push_back(mapblock.map.SizeX);
            }
            // False lets the event go on to the bar, which is still painted.
            return false;
        }
        std::vector<int> sizesSeen;
    } watcher;
    qApp->installEventFilter(&watcher);
    makeFractal("0.7", 16);
    // A size of 0 means that the map had not been set up at the first painting. Without any
    // painting, `at` throws and the test fails.
    EXPECT_EQ(watcher.sizesSeen.at(0), 0);
}

TEST_F(Generators, AClumpedFractalLosesTheCellsUpToTheCutoff) {
    makeFractal("0.7", 16);
    std::vector<float> expected = cells();
    // The exact value of one cell, so that a cell equal to the cutoff is tested as well.
    const float cutoff = expected[100];
    for (float& food : expected) food = food > cutoff ? food : 0;

    // The fractal dialog still holds the H and the size entered above, and the same seed gives the
    // same relief. Nine significant digits bring a float back unchanged.
    play({menu(kClumpedFractalCommand), ok(kFractalDialog),
          ok(kCutoffDialog,
             {{kCutoffField, (std::ostringstream() << std::setprecision(9) << cutoff).str()}})});
    EXPECT_EQ(cells(), expected);
}

TEST_F(Generators, CancelOrAnUnusableValueKeepsTheMapAndTheWaitingFile) {
    // Cancelling is silent, while an unusable value gives one message. Where there are two
    // dialogs, the cancelled one is the second, after the first was accepted.
    const std::vector<std::pair<Script, std::size_t>> attemptsAndMessages{
        {{menu(kEvenMapCommand), cancel(kMapSizeDialog)}, 0},
        {{menu(kRandomMapCommand), cancel(kMapSizeDialog)}, 0},
        {{menu(kClumpsCommand), ok(kMapSizeDialog), cancel(kCutoffDialog)}, 0},
        {{menu(kFractalCommand), cancel(kFractalDialog)}, 0},
        {{menu(kClumpedFractalCommand), ok(kFractalDialog), cancel(kCutoffDialog)}, 0},
        {{menu(kVolumeCommand), cancel(kVolumeDialog)}, 0},
        {{menu(kVolumeCommand), ok(kVolumeDialog, {{kFillTypeList, "4"}}), cancel(kCutoffDialog)},
         0},
        {{menu(kEvenMapCommand), ok(kMapSizeDialog, {{kRowsField, "-1"}})}, 1},
        {{menu(kClumpsCommand), ok(kMapSizeDialog, {{kColumnsField, ""}})}, 1},
        {{menu(kFractalCommand), ok(kFractalDialog, {{kGridSizeField, "0"}})}, 1},
        {{menu(kFractalCommand), ok(kFractalDialog, {{kHValueField, ""}})}, 1},
        {{menu(kVolumeCommand), ok(kVolumeDialog, {{kVolumeDepthField, "-2"}})}, 1},
    };
    for (const auto& [attempt, messageCount] : attemptsAndMessages) {
        restartProgram();
        import <2>({1, 2}, {}, 5);
        writeFile("saved.txt", "precious");
        // Choosing the file writes nothing yet: it waits for the next map that is made.
        play({menu(kSaveMapCommand), pick("saved.txt")});

        play(attempt);
        EXPECT_EQ(messages.size(), messageCount);
        EXPECT_EQ(map.MapDimension, 2);
        EXPECT_THAT(cells(), ElementsAre(5, 5));
        EXPECT_EQ(readFile("saved.txt"), "precious");

        // The choice must have outlived the failed attempt, so this map goes to the file without a
        // new one.
        play({menu(kEvenMapCommand), twoByThree});
        EXPECT_THAT(readFile("saved.txt"), StartsWith(" 2\r\n 2 3\r\n"));
    }
}

TEST_F(Generators, ASizeBeyondTheMemoryEndsTheProgram) {
    const std::string most = "2147483647";
    // The largest int leaves no room for a frame, and 2000000 squared is 4 * 10^12 cells. The
    // volume with X = 0 has no cells inside, but its frame alone is two layers of that size.
    const std::vector<Script> attempts{
        {menu(kEvenMapCommand), ok(kMapSizeDialog, {{kRowsField, most}, {kColumnsField, most}})},
        {menu(kEvenMapCommand),
         ok(kMapSizeDialog, {{kRowsField, "2000000"}, {kColumnsField, "2000000"}})},
        {menu(kFractalCommand), ok(kFractalDialog, {{kGridSizeField, most}})},
        {menu(kVolumeCommand),
         ok(kVolumeDialog,
            {{kVolumeXField, "0"}, {kVolumeYField, "2000000"}, {kVolumeDepthField, "2000000"}})},
    };
    for (const Script& attempt : attempts) {
        // Not `play`, which expects the exit code 0.
        const Outcome outcome = runScript(attempt);
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_THAT(outcome.messages, ElementsAre(HasSubstr("not enough memory for the")));
    }
}

}  // namespace
}  // namespace quellborian
