/*
 * Tests what the program draws by looking at the pixels of the canvas. A test imports a map or
 * sets a signal, lets the program draw through an expose event or a run, and then samples single
 * points or counts the pixels of a colour in a rectangle. Positions are fractions of the window
 * with y running upwards, while the least counts are in pixels and so depend on the size of the
 * picture.
 */
#include <cmath>

#include "kit/spaceplot.h"
#include "program.h"

namespace quellborian {
namespace {

using kit::kPalette;

constexpr kit::Pixel kBlackPixel = kPalette[kit::kBlack];
// Left, bottom, right and top. Both plots are 0.42 wide and 0.7 high, so a point of one has its
// counterpart 0.47 further right or left in the other.
constexpr kit::Rect kVolumePlot{0.05, 0.3, 0.47, 1};
constexpr kit::Rect kTrackPlot{0.52, 0.3, 0.94, 1};

/// Part of a thin black line, which is smoothed; the axes are never this dark in green.
bool isDark(kit::Pixel pixel) {
    return (pixel >> 8 & 0xFF) < 140;
}

class Views : public Program {};

TEST_F(Views, AMapsColoursFollowItsFood) {
    // With a span of 1 between smallest and largest, 0.5 gives 103.5, cut to 103, and 1.125 gives
    // 232. For 4, 6 and 8 the span is 4; counted from 0, 8 would give 414, which is too high, so 6
    // counts as 2 of 4 and gets 103.
    const std::vector<std::pair<std::array<float, 3>, std::array<int, 3>>> cases{
        {{0, 0.5F, 1}, {0, 103, 207}},
        {{1, 1, 1}, {0, 0, 0}},
        {{0.125F, 0.5F, 1.125F}, {25, 103, 232}},  // Counted from 0 while that fits the palette,
        {{4, 6, 8}, {0, 103, 207}},                // and otherwise from the smallest value.
        {{-1, 0, 1}, {0, 0, 207}},
        {{-9, 1, 3}, {0, 0, 207}},
        {{-3e38F, 1, 3e38F}, {0, 103, 207}},
    };
    for (const auto& [food, colours] : cases) {
        import <2>({3, 1}, {{{1, 1}, food[0]}, {{2, 1}, food[1]}, { {3, 1}, food[2] }});
        play({expose()});
        for (const int n : {0, 1, 2}) {
            // Three columns share the left half of the window, so each is a sixth wide and is
            // sampled in its middle.
            EXPECT_EQ(pixelAt((n + 0.5) / 6, 0.7), kPalette[colours[n]])
                << food[n] << " of " << food[2];
        }
    }
}

TEST_F(Views, CellsFillTheMapAreaWithoutSeamsAndYRunsUpwards) {
    // The second size has more columns than the left half has pixels.
    for (const Cell<2> size : {Cell<2>{7, 13}, {2000, 13}}) {
        import <2>(size, {{ {1, 1}, 0 }}, 1);
        play({expose()});
        // The cell with food 0 is in the lowest of 13 rows, which ends at 0.45 + 0.55 / 13, about
        // 0.492. Colour 0 above 0.5 would therefore be a gap.
        EXPECT_EQ(countPixels({0.002, 0.5, 0.498, 0.998}, kPalette[0]), 0);
        EXPECT_TRUE(isBlank({0.501, 0, 1, 1}));
    }
    import <2>({2, 2}, {{ {1, 2}, 1 }});
    play({kit::Event{kit::Event::Kind::Resize}});
    EXPECT_EQ(pixelAt(0.1, 0.9), kPalette[207]);
    // Colour 0 looks like the blank background, so the lower row, which ends at 0.725, counts as
    // blank.
    EXPECT_TRUE(isBlank({0.002, 0.46, 0.498, 0.72}));
}

TEST_F(Views, WithoutCellsTheLegendIsStillDrawn) {
    // An extent of 0 leaves the map without a single cell.
    importText("2\n0 4");
    play({expose()});
    EXPECT_EQ(pixelAt(0, 0.7), kBlackPixel);
    EXPECT_TRUE(isBlank({0.002, 0.46, 0.498, 0.998}));
    EXPECT_GT(countPixels({0, 0.1, 0.3, 0.3}, kPalette[210]), 100);
    // Near the middle of the colours from 0 to 207; the neighbours of 103 pass too, as rounding to
    // pixels may shift their borders.
    EXPECT_THAT(pixelAt(0.35, 0.2), testing::AnyOf(kPalette[102], kPalette[103], kPalette[104]));

    importText("3\n0 4 4");
    play({expose()});
    EXPECT_TRUE(isBlank({0, 0.26, 1, 1}));
    EXPECT_THAT(pixelAt(0.35, 0.15), testing::AnyOf(kPalette[102], kPalette[103], kPalette[104]));
}

TEST_F(Views, ATrackRunsThroughTheNorthEastCornersUntilTheNextRepaint) {
    import <2>({4, 5}, {}, 1);
    setSignal({{kStraightOnSwitch, "1"}});
    runFrom<2>({1, 4});
    // Takes a point in cells from the map's lower left corner: a column is 1/8 of the window wide,
    // and each of the five rows is 0.55 / 5 = 0.11 high. The north-east corner of cell (1, 4) is
    // thus at (1, 4).
    const auto onMap = [](double x, double y) { return pixelAt(x / 8, 0.45 + 0.11 * y); };
    EXPECT_EQ(onMap(1, 3.5), kBlackPixel);
    EXPECT_EQ(onMap(1, 1.1), kBlackPixel);
    // The track ends at the corner of cell (1, 1), so there is no line just below it.
    EXPECT_EQ(onMap(1, 0.9), kPalette[0]);
    EXPECT_EQ(pixelAt(0.55, 0.25), kPalette[0]) << "eaten";
    EXPECT_EQ(pixelAt(0.55, 0.35), kPalette[207]) << "the start cell";

    play({expose()});
    EXPECT_EQ(onMap(1, 3.5), kPalette[207]);
    EXPECT_TRUE(isBlank({0.501, 0, 1, 1}));
}

TEST_F(Views, TheGraphTakesTheWholeWindowAndItsCurveMayPassTheAxisEnd) {
    import <2>({2, 2});
    play({expose()});
    setSignal({{kDecayTypeList, "3"}, {kSignalRangeField, "10"}});
    // The curve is still level here and comes down only at about 0.94, past the end of the axis,
    // which leaves the inside of the graph blank.
    EXPECT_EQ(pixelAt(0.5, 0.9), kPalette[32]);
    EXPECT_GT(countPixels({0.93, 0.45, 0.95, 0.55}, kPalette[32]), 20);
    EXPECT_TRUE(isBlank({0.11, 0.11, 0.89, 0.89}));
}

TEST_F(Views, WithoutAMapThePictureOutlastsASmallerWindow) {
    setSignal({});
    const std::vector<kit::Pixel> graph = picture();
    // The size is captured before the first resize, because the canvas's own size changes with it.
    const auto shrinkAndGrow = [width = kit::canvas().width(), height = kit::canvas().height()] {
        kit::canvas().resize(width / 2, height * 2, 1);
        kit::canvas().resize(width / 3, height / 3, 1);
        kit::canvas().resize(width, height, 1);
    };
    shrinkAndGrow();
    EXPECT_TRUE(picture() == graph);

    // Clears the picture. The parts that a smaller window hides must be cleared too, or growing
    // would bring the graph back.
    play({menu(kSingleRunCommand)});
    shrinkAndGrow();
    EXPECT_TRUE(isBlank()) << "what was cleared came back";
}

TEST_F(Views, NearCubesHideFarOnesAndHolesShowThem) {
    // A block of colour 31 with a cube of colour 95 in the middle of its top, one layer down.
    const auto visibleOfInnerCube = [](int lid) {
        // Both bounds of a box belong to it, so the 3 x 3 x 3 cubes get a border of holes, one
        // cell thick, on every side.
        Grid<std::int32_t, 3> colours(Box<3>::cube(0, 4), -1);
        colours.fill(Box<3>::cube(1, 3), 31);
        colours(2, 2, 2) = 95;
        colours(2, 2, 3) = lid;
        kit::canvas().clear();
        kit::drawCubePlot({kit::kWholeWindow, {3, 3, 3}, 60, 60, 0, 0, 6, 112, {}, {0.01, 0.03}},
                          colours.values(), {4, 4, 4});
        return countPixels(kit::kWholeWindow, kPalette[95]);
    };
    EXPECT_EQ(visibleOfInnerCube(31), 0);
    EXPECT_GT(visibleOfInnerCube(-255), 1000);
}

TEST_F(Views, TheCutAwayOctantFacesTheViewer) {
    import <3>({10, 10, 10}, {{{1, 1, 1}, 1}, { {8, 8, 4}, 3 }}, 2);
    play({expose()});
    // Cell (8, 8, 4) has neighbours on all sides and alone has the highest food, so its colour
    // shows only where the cells above it are cut away.
    EXPECT_GT(countPixels(kVolumePlot, kPalette[255]), 100) << "a cell of the octant's floor";
}

TEST_F(Views, TheSidesOfAVolumeHaveTheirCubesColoursAndAreSeenFromSixtyDegrees) {
    import <3>({60, 60, 60});
    // Set after the import: the repaint takes the colours as they stand and does not work them out
    // from the food again.
    map.ICOLR.fill({{60, 1, 1}, {60, 60, 60}}, 17);
    map.ICOLR.fill({{1, 60, 1}, {60, 60, 60}}, 90);
    play({expose()});
    const double facingX = countPixels(kVolumePlot, kPalette[17]);
    const double facingY = countPixels(kVolumePlot, kPalette[90]);
    EXPECT_GT(facingX, 30'000);
    // One side is seen at sin 60° of its width and the other at cos 60°, so their areas are in the
    // ratio tan 60°, about 1.73.
    EXPECT_NEAR(facingY / facingX, std::sqrt(3), 0.1);
}

TEST_F(Views, CubesTooSmallForEdgesAreOutlinedAsABlockButOnlyWhereTheyAre) {
    constexpr kit::Rect kAroundTheCutAway{0.18, 0.55, 0.36, 0.9};
    import <3>({60, 60, 60});
    play({expose()});
    EXPECT_GT(countPixels(kAroundTheCutAway, isDark), 1000) << "a white volume";

    // An outline that followed the bounds of the volume instead of its cubes would still be found
    // after this.
    map.ICOLR.fill(kNotDrawn);
    play({expose()});
    EXPECT_EQ(countPixels(kAroundTheCutAway, isDark), 0);
}

TEST_F(Views, ATrackPassesWhereItsCellsStandInTheVolumeView) {
    // The only cube lies on the way from (3, 4, 2) by (2, 3, 3) to (1, 2, 4).
    import <3>({20, 20, 20}, {{{2, 3, 3}, 2}, { {1, 2, 4}, 1 }});
    // Takes away the cube but not the food, which still leads the run here, so (2, 3, 3) is the
    // only cube left to find.
    map.ICOLR(1, 2, 4) = kNotDrawn;
    runFrom<3>({3, 4, 2});

    constexpr double kTile = 0.005;
    constexpr double kShift = kTrackPlot.left - kVolumePlot.left;
    int tilesWithCubeAndTrack = 0;
    // The tiles cover 0.15 to 0.405 across and 0.4 to 0.955 up, inside the volume plot. One that
    // shows the cube is compared with its counterpart in the track plot.
    forEachCell(Box<2>{{30, 80}, {80, 190}}, [&](Cell<2> tile) {
        const double x = tile[0] * kTile;
        const double y = tile[1] * kTile;
        if (countPixels({x, y, x + kTile, y + kTile}, kPalette[255]) == 0) return;
        const kit::Rect beside{x + kShift, y, x + kShift + kTile, y + kTile};
        if (countPixels(beside, isDark) > 0) ++tilesWithCubeAndTrack;
    });
    EXPECT_GT(tilesWithCubeAndTrack, 0);
}

TEST_F(Views, VolumesOfEveryShapeAndTheirTracksStayWithinTheirPlots) {
    for (const Cell<3> size :
         {Cell<3>{20, 20, 20}, {10, 10, 100}, {200, 50, 2}, {3, 300, 3}, {1, 1, 1}}) {
        SCOPED_TRACE(testing::PrintToString(size));
        import <3>(size);
        // Cells count from 1, so this stays inside even the smallest map: a size of 1 gives 1, and
        // 3 gives 2.
        runFrom<3>({size[0] / 2 + 1, size[1] / 2 + 1, size[2]});
        for (const kit::Rect& plot : {kVolumePlot, kTrackPlot}) {
            EXPECT_GT(countPixels(plot, kBlackPixel), 20);
            // For the track plot this strip starts at 0.48, just right of the volume plot's edge
            // at 0.47.
            EXPECT_TRUE(isBlank({plot.left - 0.04, 0.26, plot.left - 0.002, 1}));
            EXPECT_TRUE(isBlank({plot.left, 0.26, plot.right, 0.298}));
            EXPECT_TRUE(isBlank({plot.left, 0.997, plot.right, 1}));
        }
        play({expose()});
        EXPECT_TRUE(isBlank(kTrackPlot));
    }
}

}  // namespace
}  // namespace quellborian
