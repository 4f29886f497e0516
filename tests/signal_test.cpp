/*
 * Drives the signal dialog and checks what it leaves behind: the lines written to the results, the
 * settings and weight table in `mapblock`, and the smells that `neighborfood` sums from them.
 * Whether and how a table is built depends on the kind of map present when the dialog is accepted,
 * so the order of imports and settings matters. The dialog keeps its entries between calls, so a
 * helper that sets two fields leaves the others as they were. The last test compares all smells
 * with the plain loops of `plainSmell`.
 */
#include "forage/neighborfood.h"
#include "program.h"
#include "support/plainsmell.h"
#include "world/random.h"

namespace quellborian {
namespace {

class Signal : public Program {
protected:
    Lines set(const std::string& type, const std::string& range) {
        return setSignal({{kDecayTypeList, type}, {kSignalRangeField, range}});
    }

    /// Row by row from the south.
    static std::vector<float> table() {
        const auto weights = mapblock.tables.DecayFunction.value().values();
        return {weights.begin(), weights.end()};
    }

    // The answer stands on the line after the question. If the question is missing, the index lies
    // past the end and `at` throws instead of giving a wrong answer.
    static std::string answerTo(const std::string& question, const Lines& lines) {
        return lines.at(std::find(lines.begin(), lines.end(), question) - lines.begin() + 1);
    }
};

TEST_F(Signal, TheSettingsAreWrittenLineByLine) {
    import <2>({1, 1});
    // 13 cells lie within 2 of the centre: the centre itself, 4 at distance 1, 4 diagonal and 4 at
    // distance 2. The weight for distance 3 is listed too, as 0.
    EXPECT_THAT(
        set("3", "2"),
        ElementsAreArray({" Decay Type = Uniform", " Signal Range = 2.00000000",
                          " 1.00000000 1.00000000", " 2.00000000 1.00000000",
                          " 3.00000000 0.00000000E+00", " numcells =  13", " Bilateral Contact On?",
                          " No", " Distance Signal Characteristics", " Currents On?", " No",
                          " Bilateral Distance On?", " No", " Random Walk On?", " No",
                          " Straight On?", " No"}));
}

TEST_F(Signal, EachTypeHasItsOwnLines) {
    const std::vector<std::tuple<std::string, std::string, Lines>> cases{
        {"1",
         "1",
         {" Decay Type = Normal", " Mean =  1.00000000 Standard Deviation =  1.00000000",
          " Signal Range = 1.00000000", " 1.00000000 0.398942292"}},
        {"2",
         "0.5",
         {" Decay Type = Exponential", " Mean =  1.00000000", " Signal Range = 0.500000000",
          " 1.00000000 0.367879450"}},
        {"4",
         "1.5",
         {" Decay Type = Inverse Square Root", " Signal Range = 1.50000000",
          " 1.00000000 1.00000000", " 2.00000000 0.250000000"}},
        {"5",
         "2",
         {" Decay Type = Directional Currents", " Signal Range = 2.00000000",
          " 1.00000000 1.00000000", " 2.00000000 0.500000000"}},
        {"3", "", {" Decay Type = Uniform", " Signal Range = -999.000000", " numcells =  0"}},
    };
    for (const auto& [type, range, beginning] : cases) {
        Lines lines = set(type, range);
        // Only the opening lines differ by type, so the rest is cut off. If too few were written,
        // `resize` adds empty lines and the comparison fails.
        lines.resize(beginning.size());
        EXPECT_EQ(lines, beginning);
    }
}

TEST_F(Signal, EachSwitchAnswersItsOwnQuestionAndStaysPressed) {
    for (const auto& [field, question] : {std::pair{kStraightOnSwitch, " Straight On?"},
                                          {kContactSwitch, " Bilateral Contact On?"},
                                          {kRandomWalkSwitch, " Random Walk On?"},
                                          {kDistanceSwitch, " Bilateral Distance On?"}}) {
        // Accepting the dialog without entries shows its present state. Earlier switches stay
        // pressed through the loop, so this also proves that they do not answer a later question.
        EXPECT_EQ(answerTo(question, setSignal({})), " No");
        setSignal({{field, "1"}});
        EXPECT_EQ(answerTo(question, setSignal({})), " Yes");
    }
}

TEST_F(Signal, CurrentsAreOnOnlyWhileTheyApply) {
    // Currents need both type 5 and a range that rounds to at least one cell: 0.5 + 0.5 reaches 1,
    // while 0.4 + 0.5 is cut to 0.
    EXPECT_EQ(answerTo(" Currents On?", set("5", "0.5")), " Yes");
    EXPECT_EQ(answerTo(" Currents On?", set("3", "0.5")), " No");
    EXPECT_EQ(answerTo(" Currents On?", set("5", "0.4")), " No");
}

TEST_F(Signal, TheCellsInRangeAreCountedForTheKindOfMap) {
    const auto counts = [&] {
        std::vector<int> found;
        for (const char* range : {"0", "0.5", "1", "2", "2.6", "3.5", "7", "10", ""}) {
            set("3", range);
            found.push_back(mapblock.tables.NumCells);
        }
        return found;
    };
    // The count is made when the settings are accepted, so the whole list is set again after each
    // import. Without a map it stays 0.
    EXPECT_THAT(counts(), Each(0));
    import <2>({1, 1});
    // A flat map counts the cells of a disc: for 2.6 these are the 21 whose squared distance is at
    // most 6.76.
    EXPECT_THAT(counts(), ElementsAre(1, 1, 5, 13, 21, 37, 149, 317, 0));
    import <3>({1, 1, 1});
    // In a volume, ranges 7 and 10 take in the whole cube: 15 * 15 * 15 = 3375 and 21 * 21 * 21 =
    // 9261.
    EXPECT_THAT(counts(), ElementsAre(1, 1, 7, 93, 275, 721, 3375, 9261, 0));
}

TEST_F(Signal, TheTableHoldsEachTypesWeights) {
    import <2>({1, 1});
    set("4", "2");
    // The weights fall with the fourth power of the distance: the diagonal has 1/4 and distance 2
    // has 1/16. The centre, where that would divide by zero, holds 1.
    EXPECT_EQ(table(), (std::vector<float>{0,      0,    0.0625, 0,    0,       //
                                           0,      0.25, 1,      0.25, 0,       //
                                           0.0625, 1,    1,      1,    0.0625,  //
                                           0,      0.25, 1,      0.25, 0,       //
                                           0,      0,    0.0625, 0,    0}));
    set("5", "2");
    // Currents weigh only cells to the north, by the inverse square of the distance: 1 straight
    // ahead, 1/2 on the diagonals and 1/4 at distance 2.
    EXPECT_EQ(table(), (std::vector<float>{0, 0,   0,    0,   0,  //
                                           0, 0,   0,    0,   0,  //
                                           0, 0,   0,    0,   0,  //
                                           0, 0.5, 1,    0.5, 0,  //
                                           0, 0,   0.25, 0,   0}));

    // A mean of 0.5 gives 2 * exp(-2 * distance): 2 at the centre and 2 / e^2 beside it. The
    // corners are farther than 1 and stay 0.
    setSignal({{kDecayTypeList, "2"}, {kSignalRangeField, "1"}, {kMeanField, "0.5"}});
    constexpr float kTwoOverESquared = 0.27067056F;
    EXPECT_THAT(table(), ElementsAre(0, kTwoOverESquared, 0, kTwoOverESquared, 2, kTwoOverESquared,
                                     0, kTwoOverESquared, 0));

    // At distance 0 the deviation is (0 - 2) / 2 = -1, and 0.398942 * exp(-0.5) = 0.24197. The
    // result is not divided by the standard deviation.
    setSignal(
        {{kDecayTypeList, "1"}, {kSignalRangeField, "0"}, {kMeanField, "2"}, {kStdDevField, "2"}});
    EXPECT_THAT(table(), ElementsAre(testing::FloatEq(0.24197073F)));
}

TEST_F(Signal, AVolumeClearsTheTableAndNoMapLeavesIt) {
    import <2>({9, 9}, {}, 1);
    set("3", "1");
    // This import leaves no map, so accepting range 3 next changes the setting but not the table,
    // which keeps its 3 by 3 weights. The smell is therefore the 5 cells within 1, not the 29
    // within 3.
    importText("0");
    set("3", "3");
    import <2>({9, 9}, {}, 1);
    forager = {.PosX = 5, .PosY = 5};
    neighborfood();
    EXPECT_EQ(mapblock.sensing.Smell(1, 1), 5) << "the old table, with nothing beyond its bounds";

    import <3>({1, 1, 1});
    set("3", "2");
    // The volume set the old 9 weights to zero but did not resize the table for range 2.
    EXPECT_EQ(table(), std::vector<float>(9, 0));
}

TEST_F(Signal, CancelOrUnusableSettingsChangeAndWriteNothing) {
    import <2>({1, 1});
    set("3", "0");
    // 1e-40 is not zero, but its inverse, 1e40, is beyond the largest float, so it is refused like
    // 0.
    const std::vector<Entries> unusable{
        {{kDecayTypeList, "2"}, {kMeanField, "0"}},
        {{kDecayTypeList, "2"}, {kMeanField, ""}},
        {{kDecayTypeList, "2"}, {kMeanField, "1e-40"}},
        {{kDecayTypeList, "1"}, {kMeanField, ""}},
        {{kDecayTypeList, "1"}, {kMeanField, "1"}, {kStdDevField, "0"}},
        {{kDecayTypeList, "1"}, {kStdDevField, ""}},
    };
    for (const Entries& entries : unusable) {
        EXPECT_THAT(setSignal(entries), IsEmpty());
        EXPECT_EQ(messages.size(), 1);
    }
    EXPECT_THAT(play({menu(kSignalCommand),
                      cancel(kSignalDialog, {{kDecayTypeList, "4"}, {kRandomWalkSwitch, "1"}})}),
                IsEmpty());
    // Type 3 and the single weight of 1 come from the settings accepted at the start, so neither
    // refused nor cancelled entries reached `mapblock`.
    EXPECT_EQ(mapblock.signal.DecayType, Decay::Uniform);
    EXPECT_FALSE(isOn(mapblock.signal.RandomWalk));
    EXPECT_THAT(table(), ElementsAre(1));

    EXPECT_THAT(setSignal({{kMeanField, ""}}), testing::Not(IsEmpty())) << "type 4 reads neither";
}

TEST_F(Signal, SmellEqualsThePlainSumsBitForBitEverywhereOnTheMap) {
    Random::fixSeed(1);
    // The sides differ so that exchanging x and y would show.
    play({menu(kClumpsCommand), ok(kMapSizeDialog, {{kRowsField, "27"}, {kColumnsField, "25"}}),
          ok(kCutoffDialog)});
    // Everything outside the map counts as -9, however far out, so the reference needs no bounds
    // of its own.
    const auto foodAt = [&](int x, int y) {
        return mapCells(map).contains({x, y}) ? map.FoodMap(x, y) : -9.0F;
    };
    // The square of 4.1231055 is below 17, but rounds to it as a float.
    for (const char* range : {"", "0", "1.5", "2.6", "4.1231055", "7", "10"}) {
        for (const char* type : {"1", "2", "3", "4", "5"}) {
            set(type, range);
            forEachCell(mapCells(map), [&](Cell<2> cell) {
                forager = {.PosX = cell[0], .PosY = cell[1]};
                neighborfood();
                for (const CompassPoint& point : Dir) {
                    // Exact equality is meant: `plainSmell` rounds to float after each term, so
                    // adding the same terms in another order could already differ in the last bit.
                    ASSERT_EQ(mapblock.sensing.Smell[point.step], plainSmell(point.step, foodAt));
                }
            });
        }
    }
}

}  // namespace
}  // namespace quellborian
