/*
 * Plays single runs on flat maps and compares the lines they write, the food left and the final
 * position with values worked out by hand. A run draws its heading first, so `face` looks for a
 * seed that yields the wanted one, and nothing may draw between that call and the run. Runs eat
 * the food they pass, so a test with several runs makes a new map for each. Signal settings, in
 * contrast, outlast an import.
 */
#include "program.h"
#include "world/random.h"

namespace quellborian {
namespace {

using enum Heading;

class Run2d : public Program {
protected:
    /// Fixes the random numbers so that a run begins with that heading; gives the draws after it.
    static Random face(Heading heading) {
        // Tries seeds until the first draw falls in the right eighth: a draw of 0.3 gives int(2.4)
        // + 1 = 3. The program is then seeded alike, while `draws` has already used that first
        // number and so stays in step with the run after its heading.
        for (std::uint64_t seed = 0;; ++seed) {
            Random draws(seed);
            if (static_cast<int>(8 * draws.uniform()) + 1 != number(heading)) continue;
            Random::fixSeed(seed);
            return draws;
        }
    }

    Lines run(const Cell<2>& start, Heading heading) {
        face(heading);
        return runFrom(start);
    }

    // Type 3 weighs each cell in range as 1, so a smell is simply the sum of the food around a
    // neighbour.
    void setUniform(const std::string& range, Entries more = {}) {
        more.insert({{kDecayTypeList, "3"}, {kSignalRangeField, range}});
        setSignal(more);
    }

    Cell<2> position() { return {forager.PosX, forager.PosY}; }
};

TEST_F(Run2d, StraightOnGoesSouthAndWinsOverWalking) {
    import <2>({3, 4}, {{ {2, 3}, 0.5F }}, 1);
    setSignal({{kStraightOnSwitch, "1"}, {kRandomWalkSwitch, "1"}});
    // The start cell is not eaten and keeps its 1. The steps south eat 0.5, 1 and 1; the fourth
    // lands on the frame, whose -9 ends the run without entering the total.
    EXPECT_THAT(run({2, 4}, E),
                ElementsAre(" Beginning Orientation=E ", " 0.500000000", " 1.50000000",
                            " 2.50000000", " Total Steps =  4  Total Ingested =  2.50000000"));
    EXPECT_THAT(valuesOf(map.FoodMap, {{2, 0}, {2, 4}}), ElementsAre(-9, 0, 0, 0, 1));
    EXPECT_THAT(position(), ElementsAre(2, 0));
}

// The first step eats the 1 at (1, 3). The second meets -0.5, which ends the run just as the frame
// would and is not added.
TEST_F(Run2d, ABlindStepEndsOnAnyFoodBelowZero) {
    import <2>({1, 4}, {{ {1, 2}, -0.5F }}, 1);
    setSignal({{kStraightOnSwitch, "1"}});
    EXPECT_EQ(run({1, 4}, N).back(), " Total Steps =  2  Total Ingested =  1.00000000");
}

// 16777216 is 2^24, where a float can no longer hold an added 1. Summed in floats, the two cells
// after it would be lost and the total would stay at 16777216.
TEST_F(Run2d, TheTotalIsSummedInDoublePrecision) {
    import <2>({1, 4}, {{ {1, 3}, 16777216.0F }}, 1);
    setSignal({{kStraightOnSwitch, "1"}});
    EXPECT_EQ(run({1, 4}, N).back(), " Total Steps =  4  Total Ingested =  16777218.0");
}

TEST_F(Run2d, ARandomWalkDrawsXThenYUntilItStepsOntoTheFrame) {
    import <2>({15, 15});
    setSignal({{kRandomWalkSwitch, "1"}});
    // This also seeds the program, so the run below must start with `runFrom`; calling `run` would
    // look for a seed again.
    Random draws = face(SW);

    Lines expected{" Beginning Orientation=SW"};
    Cell<2> cell{8, 8};
    while (mapCells(map).contains(cell)) {
        expected.push_back(" Walking! " + std::to_string(cell[0]) + ' ' + std::to_string(cell[1]) +
                           " 0.00000000E+00");
        // Each draw becomes -1, 0 or 1: 0.5 gives int(1.5) - 1 = 0. Both may be 0, and then the
        // walk writes the same cell again.
        for (int& index : cell) index += static_cast<int>(3 * double{draws.uniform()}) - 1;
    }
    // One line was written for each step, after the heading line, so the size less one is the
    // number of steps. The step onto the frame has no line of its own.
    expected.push_back(" Total Steps =  " + std::to_string(expected.size() - 1) +
                       "  Total Ingested =  0.00000000E+00");
    EXPECT_EQ(runFrom<2>({8, 8}), expected);
    EXPECT_EQ(position(), cell);
}

TEST_F(Run2d, OnAnEvenMapTiesGoSouthWestAndWeightsKeepTheHeading) {
    import <2>({128, 128}, {}, 1);
    // With equal food everywhere, the first cell in order wins, which is the one to the
    // south-west. The forager eats the 64 cells from (64, 64) to (1, 1); the count of steps is one
    // more than its moves.
    Lines lines = run({65, 65}, N);
    EXPECT_EQ(lines.at(1), " Contact! 65 65 Orientation = N  0.00000000E+00");
    EXPECT_EQ(lines.at(2), " Contact! 64 64 Orientation = SW 1.00000000");
    EXPECT_EQ(lines.at(65), " Total Steps =  65  Total Ingested =  64.0000000");

    import <2>({128, 128}, {}, 1);
    setSignal({{kContactSwitch, "1"}});
    // The weights now break the tie in favour of the heading, so it eats the 63 cells from y = 66
    // to y = 128. The map had to be imported again because the first run ate its diagonal.
    lines = run({65, 65}, N);
    EXPECT_EQ(lines.at(64), " Total Steps =  64  Total Ingested =  63.0000000");
    EXPECT_THAT(position(), ElementsAre(65, 128));
}

TEST_F(Run2d, AContactStepTakesTheFirstOfTheHeaviestCells) {
    // On 3 by 3 cells the first move reaches the outer ring, and so ends the run.
    struct Case {
        Heading heading;
        Food<2> food;
        Cell<2> end;
    };
    // Facing north, 2 to the east holds against 1 to the north-east but 1.9 does not, so the
    // diagonal ahead weighs about twice the side and a tie goes to the earlier cell. Facing east,
    // food behind needs 167 to beat 1 ahead, and even 500 in the forager's own cell does not hold
    // it back.
    const std::vector<Case> cases{
        {N, {{{3, 2}, 2}, {{3, 3}, 1}}, {3, 2}},
        {N, {{{3, 2}, 1.9F}, {{3, 3}, 1}}, {3, 3}},
        {E, {{{1, 2}, 166}, {{3, 2}, 1}, {{2, 2}, 500}}, {3, 2}},
        {E, {{{1, 2}, 167}, {{3, 2}, 1}}, {1, 2}},
        {N, {{{2, 1}, -9}, {{2, 3}, 1}}, {2, 3}},
        {N, {{{1, 1}, -8}, {{2, 3}, 1}}, {2, 2}},
    };
    setSignal({{kContactSwitch, "1"}});
    for (const auto& [heading, food, end] : cases) {
        import <2>({3, 3}, food);
        run({2, 2}, heading);
        EXPECT_EQ(position(), end) << testing::PrintToString(food);
    }
}

TEST_F(Run2d, WithoutWeightsTheForagerMayStayAndEatItsOwnCell) {
    import <2>({3, 3}, {{{2, 2}, 2}, { {3, 3}, 1 }});
    // The first contact step chooses the 2 in the forager's own cell, so the position repeats
    // while the total rises from 0 to 2. With that eaten, the 1 at (3, 3) is the best.
    EXPECT_THAT(run({2, 2}, W), ElementsAre(" Beginning Orientation=W ",
                                            " Contact! 2 2 Orientation = W  0.00000000E+00",
                                            " Contact! 2 2 Orientation = W  2.00000000",
                                            " Total Steps =  3  Total Ingested =  3.00000000"));
}

TEST_F(Run2d, SmellLeadsToFoodAndNoSignalLeadsOnUntilTheFrameIsSmelt) {
    setUniform("1");  // Before there is a map, so the run must build the table.
    import <2>({9, 9}, {{ {5, 7}, 2 }});
    // From (3, 6) only the neighbour (4, 7) lies within 1 of the food, so the forager turns
    // north-east. After eating at (5, 7) it finds no signal and keeps heading east. At (8, 7) the
    // neighbour (9, 7) smells the frame at x = 10, and the run ends.
    EXPECT_THAT(run({3, 6}, S), ElementsAre(" Beginning Orientation=S ",
                                            " Smell! 3 6 Orientation = S  0.00000000E+00",
                                            " Contact! 4 7 Orientation = NE 0.00000000E+00",
                                            " 5 7 2.00000000", " 6 7 2.00000000", " 7 7 2.00000000",
                                            " Total Steps =  6  Total Ingested =  2.00000000"));
}

TEST_F(Run2d, WithNoSettingsNothingIsSmelt) {
    import <2>({5, 5}, {{ {3, 5}, 2 }});
    EXPECT_THAT(run({3, 3}, W), ElementsAre(" Beginning Orientation=W ", " 3 3 0.00000000E+00",
                                            " 2 3 0.00000000E+00",
                                            " Total Steps =  3  Total Ingested =  0.00000000E+00"));
}

TEST_F(Run2d, DistanceOnFavoursTheSmellAhead) {
    // The neighbour to the south smells 9 and the one to the north 1. Unweighted, the larger smell
    // wins; with the switch on, the 1 ahead beats the 9 behind.
    for (const auto& [pressed, second] :
         {std::pair{"", " Contact! 5 4 "}, {"1", " Contact! 5 6 "}}) {
        import <2>({9, 9}, {{{5, 7}, 1}, { {5, 3}, 9 }});
        setUniform("1", {{kDistanceSwitch, pressed}});
        EXPECT_THAT(run({5, 5}, N).at(2), StartsWith(second));
    }
}

TEST_F(Run2d, TheStartCellIsSmeltAndThenEatenOnce) {
    import <2>({7, 7}, {{ {4, 4}, 5 }});
    setUniform("1", {{kContactSwitch, "1"}});
    // The food lies under the forager and is within range of its side neighbours, so the first
    // step is a smell. The total is 5 from the first line and stays there, since the cell then
    // holds 0.
    EXPECT_THAT(run({4, 4}, N),
                ElementsAre(" Beginning Orientation=N ", " Smell! 4 4 Orientation = N  5.00000000",
                            " 4 3 5.00000000", " Total Steps =  3  Total Ingested =  5.00000000"));
    EXPECT_EQ(map.FoodMap(4, 4), 0);
}

TEST_F(Run2d, ARunThatWouldNeverEndIsTrappedAtItsFirstRepetition) {
    // The signal is 0.4 at a distance of exactly 3 from the food, and 0 everywhere else. Off that
    // ring the forager goes straight on; stepping off it, it smells the cell it left and goes back.
    import <2>({21, 21}, {{ {11, 11}, 1 }});
    setSignal({{kDecayTypeList, "1"},
               {kSignalRangeField, "3"},
               {kMeanField, "3"},
               {kStdDevField, "0.001"}});
    // The forager passes (14, 11) three times: heading north, then south, then north again. Only
    // the third visit repeats both the cell and the heading with nothing eaten in between, so the
    // trap is reported there and not on the second visit.
    const Lines lines = run({14, 10}, E);
    EXPECT_THAT(
        lines,
        ElementsAre(" Beginning Orientation=E ", " Smell! 14 10 Orientation = E  0.00000000E+00",
                    " 14 11 0.00000000E+00", " Smell! 14 12 Orientation = N  0.00000000E+00",
                    " 14 11 0.00000000E+00", " Smell! 14 10 Orientation = S  0.00000000E+00",
                    " Trapped! 14 11", " Total Steps =  6  Total Ingested =  0.00000000E+00"));
    EXPECT_FALSE(isBlank({0.6, 0.1, 0.9, 0.4})) << "the eaten map";
}

TEST_F(Run2d, ComingBackAfterEatingIsNoTrap) {
    setUniform("5");
    int trapped = 0;
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        Random::fixSeed(seed);
        play({menu(kClumpsCommand), ok(kMapSizeDialog, {{kRowsField, "40"}, {kColumnsField, "40"}}),
              ok(kCutoffDialog)});
        const Lines lines = runFrom<2>({20, 20});
        const std::string& beforeEnd = lines.at(lines.size() - 2);
        if (!beforeEnd.starts_with(" Trapped!")) continue;

        ++trapped;
        // The cell and the total keep their leading blanks, so they fit straight into the line
        // searched for. An earlier smell line with the same cell, heading and total proves that
        // nothing was eaten since that visit.
        const std::string cell = beforeEnd.substr(beforeEnd.find('!') + 1);
        const std::string total = lines.back().substr(lines.back().rfind(' '));
        EXPECT_THAT(lines, testing::Contains(" Smell!" + cell + " Orientation = " +
                                             std::string(name(forager.Orientation)) + total));
    }
    // Without enough trapped runs among the 100 seeds, the loop would pass while checking nothing.
    EXPECT_GT(trapped, 10);
}

}  // namespace
}  // namespace quellborian
