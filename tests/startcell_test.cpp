/*
 * Checks which cell the program proposes as a start and when it refuses to run. `proposal` picks
 * an item, cancels the next dialog so that no run alters the map, and reads the fields it was
 * showing. Other tests accept or cancel the dialogs and look at the messages, the result lines and
 * the forager's position.
 */
#include "program.h"

namespace quellborian {
namespace {

class StartCell : public Program {
protected:
    /// What "Start Location" shows after that item of "Starting Position".
    Cell<3> proposal(const std::string& item) {
        play({menu(kSingleRunCommand), ok(kStartChoiceDialog, {{kStartChoiceList, item}}),
              cancel(kStartCellDialog)});
        const kit::Dialog& shown = kit::dialog(kStartCellDialog);
        return {shown.integer(kStartXField), shown.integer(kStartYField),
                shown.integer(kStartZField)};
    }
};

TEST_F(StartCell, ProposalsOnAMap) {
    import <2>({6, 7}, {{{1, 5}, 8}, {{3, 2}, 8}, {{1, 1}, -9}, {{2, 6}, -3}, { {5, 4}, -3 }}, 1);
    // Sides of 6 and 7 both give 4, half the side rounded down plus one. In a volume the plain
    // half is proposed, so 5, 7 and 9 give 2, 3 and 4.
    EXPECT_THAT(proposal("1"), ElementsAre(4, 4, 1));
    // Both 8s tie, and the lower y wins over the lower x.
    EXPECT_THAT(proposal("2"), ElementsAre(3, 2, 1));
    // The lowest value is the -9 at (1, 1), but it is passed over; of the two -3s, the one with
    // the lower y is proposed.
    EXPECT_THAT(proposal("3"), ElementsAre(5, 4, 1));
    EXPECT_THAT(proposal("4"), ElementsAre(0, 0, 1));

    import <2>({2, 2}, {}, -20);
    EXPECT_THAT(proposal("2"), ElementsAre(1, 1, 1)) << "not the frame, though it holds more";
    runFrom<2>({2, 1});
    EXPECT_THAT(proposal("4"), ElementsAre(2, 1, 1));
}

TEST_F(StartCell, ProposalsInAVolume) {
    import <3>({5, 7, 9},
               {{{1, 1, 3}, 8},
                {{5, 7, 2}, 8},
                {{1, 1, 1}, -1},
                { {2, 3, 8},
                  -0.5F }},
               1);
    map.FoodVolume(2, 2, 0) = 0;  // As a forager leaves the frame where it has passed.
    EXPECT_THAT(proposal("1"), ElementsAre(2, 3, 4));
    EXPECT_THAT(proposal("2"), ElementsAre(5, 7, 2));
    EXPECT_THAT(proposal("3"), ElementsAre(2, 3, 8));
    map.FoodVolume(2, 3, 8) = 1;
    // The 0 in the frame is now less than the 1s inside, yet it is not proposed. The -1 at (1, 1,
    // 1) is passed over, which leaves (2, 1, 1) as the first cell holding 1.
    EXPECT_THAT(proposal("3"), ElementsAre(2, 1, 1));
}

TEST_F(StartCell, ACellOutsideTheMapIsAskedForAgain) {
    import <3>({4, 5, 1});
    // The proposal is half of each side, so a depth of 1 gives Z = 0 and even the untouched dialog
    // is refused. Next X = 5 and then an empty X fail. Z keeps the 1 entered earlier, so the last
    // answer needs only X.
    const Lines lines = play({menu(kSingleRunCommand), ok(kStartChoiceDialog), ok(kStartCellDialog),
                              ok(kStartCellDialog, {{kStartZField, "1"}, {kStartXField, "5"}}),
                              ok(kStartCellDialog, {{kStartXField, ""}}),
                              ok(kStartCellDialog, {{kStartXField, "4"}})});
    EXPECT_EQ(messages.size(), 3);
    EXPECT_THAT(messages, Each(HasSubstr("X from 1 to 4, Y from 1 to 5, Z from 1 to 1")));
    EXPECT_THAT(lines, ElementsAre(" 1 4 2 1"));
}

TEST_F(StartCell, CancelOrAMapWithoutCellsStartsNoRun) {
    const auto expectNoRun = [&](const Script& script) {
        EXPECT_THAT(play(script), IsEmpty());
        EXPECT_EQ(std::tuple(forager.PosX, forager.PosY, forager.PosZ), std::tuple(0, 0, 0));
    };
    for (const char* text : {"2\n1 1\n1 1 1", "3\n1 1 1\n1 1 1 1"}) {
        importText(text);
        expectNoRun({menu(kSingleRunCommand), cancel(kStartChoiceDialog)});
        expectNoRun({menu(kSingleRunCommand), ok(kStartChoiceDialog), cancel(kStartCellDialog)});
    }
    // A side of 0 leaves no cells, so the message comes at once and the script has no dialog to
    // answer.
    for (const char* text : {"2\n3 0", "3\n0 3 3"}) {
        importText(text);
        expectNoRun({menu(kSingleRunCommand)});
        EXPECT_THAT(messages, ElementsAre(HasSubstr("no cells")));
    }
}

}  // namespace
}  // namespace quellborian
