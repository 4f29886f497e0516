// Whole files against references in data/. Those were computed by a separate implementation of the
// model from the same random numbers, so never refresh them from this program's output.

#include "program.h"
#include "world/random.h"

namespace quellborian {
namespace {

// The base constructor restarts the program before the seed is fixed, so each test starts from the
// same random numbers.
class Reference : public Program {
protected:
    Reference() { Random::fixSeed(460); }

    // The two literals join into one UTF-8 literal, so TEST_DATA must expand to a string literal.
    const std::filesystem::path data = u8"" TEST_DATA;
};

TEST_F(Reference, GeneratedMaps) {
    play({menu(kSaveMapCommand), pick("clumps.txt"), menu(kClumpsCommand),
          ok(kMapSizeDialog, {{kRowsField, "32"}, {kColumnsField, "32"}}),
          ok(kCutoffDialog, {{kCutoffField, "0.9"}})});
    EXPECT_EQ(readFile("clumps.txt"), readFile(data / "clumps.txt"));

    // The seed is not fixed again, so this map goes on from where the clumps left the random
    // numbers. The two maps cannot change places.
    play({menu(kSaveMapCommand), pick("fractal.txt"), menu(kFractalCommand),
          ok(kFractalDialog, {{kGridSizeField, "12"}})});
    EXPECT_EQ(readFile("fractal.txt"), readFile(data / "fractal.txt"));
}

TEST_F(Reference, FourExperiments) {
    const std::vector<Entries> experiments{
        {{kSignalRangeField, "4"}},
        {{kSignalRangeField, "3.5"},
         {kDecayTypeList, "1"},
         {kMeanField, "2"},
         {kStdDevField, "1.5"}},
        {{kSignalRangeField, "5"}, {kDecayTypeList, "4"}, {kContactSwitch, "1"}},
        {{kSignalRangeField, "6"}, {kDecayTypeList, "5"}, {kDistanceSwitch, "1"}},
    };
    Lines all;
    for (const Entries& settings : experiments) {
        // A run eats from the map, so each experiment loads it afresh. The random numbers and the
        // dialog's entries carry over, however: the contact switch of the third experiment is
        // still pressed in the fourth. The order of the list is therefore part of the reference.
        play({menu(kImportCommand), pick(data / "clumps.txt")});
        const Lines lines =
            play({menu(kSignalCommand), ok(kSignalDialog, settings), menu(kSingleRunCommand),
                  ok(kStartChoiceDialog), ok(kStartCellDialog)});
        all.insert(all.end(), lines.begin(), lines.end());
    }
    EXPECT_THAT(all, ElementsAreArray(linesOf(readFile(data / "walks.txt"))));
}

}  // namespace
}  // namespace quellborian
