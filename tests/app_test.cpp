/*
 * Plays scripted commands and dialog answers through the whole program, then checks the messages,
 * files and pictures that result. Tests that expect a fatal end use runScript for its exit code,
 * while play gives the lines to compare. Choices, settings and maps in mapblock outlive a script,
 * and several tests rely on this by setting something up in one call and probing it in the next.
 */
#include "program.h"
#include "records/file.h"
#include "world/random.h"

namespace quellborian {
namespace {

namespace fs = std::filesystem;

class App : public Program {};

TEST_F(App, WithoutAMapNothingHappensAndNoFileIsMade) {
    const Outcome outcome = runScript(
        {expose(), menu(kSingleRunCommand), menu(kFileMenu), menu(39999), menu(kExitCommand)});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.messages, IsEmpty());
    // Even the results file must not appear as long as nothing has been logged.
    EXPECT_TRUE(fs::is_empty("."));
}

// The fallback name is already taken, so the program must move on to the name with -2 and leave
// the old file alone. Each decay type is logged under a different choice of file, which shows
// where every line went.
TEST_F(App, ResultsGoToAFallbackFileAndThenToEachChosenOne) {
    const auto logType = [](const char* type) {
        return ok(kSignalDialog, {{kDecayTypeList, type}});
    };
    const auto expectOnly = [](const fs::path& file, const std::string& type) {
        const Lines lines = linesOf(readFile(file));
        EXPECT_THAT(lines, testing::Contains(StartsWith(" Decay")).Times(1)) << file;
        EXPECT_EQ(lines.at(0), " Decay Type = " + type);
    };
    writeFile("quellborian-results.txt", "precious");
    fs::create_directory("sub");

    // The check between the steps runs while the fallback file is still the current one, so its
    // lines must already be readable then. Picking sub/b.txt makes sub the current folder, so the
    // later b.txt is the same file chosen again: it starts afresh, and of types 1 and 3 only
    // "Uniform" remains.
    runScript({menu(kSignalCommand), logType("1"),
               [&] { expectOnly("quellborian-results-2.txt", "Normal"); },
               menu(kResultsFileCommand), pick("a.txt"), menu(kSignalCommand), logType("2"),
               menu(kResultsFileCommand), pick("sub/b.txt"), menu(kSignalCommand), logType("1"),
               menu(kResultsFileCommand), pick("b.txt"), menu(kSignalCommand), logType("3")});

    EXPECT_EQ(fs::current_path(), folder.path() / "sub");
    EXPECT_EQ(readFile("../quellborian-results.txt"), "precious");
    expectOnly("../quellborian-results-2.txt", "Normal");
    expectOnly("../a.txt", "Exponential");
    expectOnly("b.txt", "Uniform");
}

TEST_F(App, CancelInAFileDialogChangesNothing) {
    import <2>({1, 1}, {}, 5);
    // Saving once puts an image name on record. If the cancelled save below fell back on that
    // name, it would overwrite the marker text.
    play({menu(kSaveImageCommand), pick("image.bmp")});
    writeFile("image.bmp", "precious");

    const Lines lines =
        play({menu(kResultsFileCommand), cancelFile(), menu(kSaveMapCommand), cancelFile(),
              menu(kImportCommand), cancelFile(), menu(kSaveImageCommand), cancelFile(),
              menu(kBatchCommand), ok(kBatchDialog)});
    // The batch still imports map.txt and runs once, so the cancelled import has kept the earlier
    // input file.
    EXPECT_THAT(lines,
                ElementsAre(HasSubstr("map.txt"), StartsWith(" Beginning"), StartsWith(" Total")));
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_FALSE(mapblock.files.SaveMap);
    EXPECT_EQ(readFile("image.bmp"), "precious");
}

// Four picks hit a file that already has a role: the waiting map file as results file, the results
// file as map file, and both as image. "./map.txt" is spelt differently from "map.txt", so
// comparing the names as text would not be enough. The refused picks leave the first reservation
// in force, and the even map still lands in map.txt.
TEST_F(App, NothingElseIsWrittenIntoTheResultsFileOrTheWaitingMapFile) {
    const Lines lines =
        play({menu(kSignalCommand), ok(kSignalDialog), menu(kSaveMapCommand), pick("map.txt"),
              menu(kResultsFileCommand), pick("./map.txt"), menu(kSaveMapCommand),
              pick("played.txt"), menu(kSaveImageCommand), pick("played.txt"),
              menu(kSaveImageCommand), pick("map.txt"), menu(kEvenMapCommand), ok(kMapSizeDialog)});
    EXPECT_EQ(messages.size(), 4);
    EXPECT_THAT(messages, Each(HasSubstr("is in use")));
    EXPECT_EQ(lines.size(), 23);
    EXPECT_THAT(readFile("map.txt"), StartsWith(" 2\r\n 128 128\r\n"));
}

TEST_F(App, AFileThatAnotherProgramWritesIsRefusedAndTheWorkGoesOn) {
    fs::create_directory("sub");
    // Reserves a map file under the name that another holder is about to take.
    play({menu(kSaveMapCommand), pick("quellborian-results.txt")});
    fs::remove("quellborian-results.txt");
    // The old file had to be removed first, since createNumbered would otherwise pass over the
    // taken name.
    File fallback = File::createNumbered("quellborian-results.txt", "results file");
    File chosen = File::rewrite("sub/theirs.txt", "results file");
    fallback.write("precious");
    chosen.write("precious");

    const Step theirs = pick("sub/theirs.txt");
    const Lines lines = play({menu(kResultsFileCommand), theirs, menu(kSaveMapCommand), theirs,
                              menu(kSaveImageCommand), theirs, menu(kEvenMapCommand),
                              ok(kMapSizeDialog), menu(kSignalCommand), ok(kSignalDialog)});
    // Three messages come from the refused picks, and the fourth from the even map, whose reserved
    // file is held by `fallback`.
    EXPECT_EQ(messages.size(), 4);
    EXPECT_THAT(messages, Each(HasSubstr("in use by a running Quellborian")));
    EXPECT_EQ(readFile("sub/theirs.txt"), "precious");
    EXPECT_EQ(readFile("quellborian-results.txt"), "precious");
    // The signal dialog comes after all the refusals, so its line shows that logging still works.
    EXPECT_THAT(lines, testing::Contains(" numcells =  149"));

    // Once the holder lets go, the next map goes to the file reserved at the start, without a new
    // pick.
    fallback.close();
    play({menu(kEvenMapCommand), ok(kMapSizeDialog)});
    EXPECT_THAT(readFile("quellborian-results.txt"), StartsWith(" 2\r\n")) << "it went on waiting";
}

TEST_F(App, AFileThatCannotBeOpenedIsFatalUnlessItIsAnImage) {
    for (const auto& [command, role] : {std::pair{kResultsFileCommand, "results file"},
                                        {kSaveMapCommand, "map output file"},
                                        {kImportCommand, "map input file"},
                                        {kSaveImageCommand, "image file"}}) {
        const Outcome outcome = runScript({menu(command), pick("missing/name")});
        // Comparing the two truths checks both directions: a failed image must let the program go
        // on, and the other three must end it.
        EXPECT_EQ(outcome.exitCode == 0, command == kSaveImageCommand);
        EXPECT_THAT(outcome.messages,
                    ElementsAre(AllOf(HasSubstr(role),
                                      HasSubstr(toText(folder.path() / "missing" / "name")),
                                      HasSubstr("No such file"))));
    }
}

// The even map made before the batch must not be walked on. Each run imports the file again, so
// each group of five lines begins with the same input line as the first import.
TEST_F(App, EachRunOfABatchStartsInTheMiddleOfTheStoredMap) {
    const Lines once = importText("2\n1 4\n1 1 1\n1 2 2\n1 3 4\n1 4 8");
    setSignal({{kStraightOnSwitch, "1"}});
    const Lines lines = play({menu(kEvenMapCommand), ok(kMapSizeDialog), menu(kBatchCommand),
                              ok(kBatchDialog, {{kRunCountField, "3"}})});
    ASSERT_EQ(lines.size(), 15);
    for (std::size_t first = 0; first < lines.size(); first += 5) {
        EXPECT_THAT(std::span(lines).subspan(first, 5),
                    ElementsAre(once.at(0), StartsWith(" Beginning"), " 2.00000000", " 3.00000000",
                                " Total Steps =  3  Total Ingested =  3.00000000"));
    }
}

TEST_F(App, ABatchEndsOnThePictureOfItsLastRunAlone) {
    // With nothing to sense, the first heading decides the track, which may overlap the map's edge.
    restartProgram(320, 200);
    import <2>({5, 5});
    // Maps the first line of a run to its finished picture. Seeds are tried until there are eight
    // different lines, one for each heading.
    std::map<std::string, std::vector<kit::Pixel>> singleRuns;
    for (std::uint64_t seed = 0; singleRuns.size() < Dir.size(); ++seed) {
        Random::fixSeed(seed);
        const std::string beginning = runFrom<2>({3, 3}).front();
        singleRuns[beginning] = picture();
    }

    // A fixed seed would give each run of a batch the same heading, and a picture left over from
    // an earlier run could not be told apart.
    Random::fixSeed(std::nullopt);
    for (int batch = 0; batch < 50; ++batch) {
        const Lines lines = play({menu(kBatchCommand), ok(kBatchDialog, {{kRunCountField, "4"}})});
        // Searching from the end finds the beginning of the last run, whose picture alone must be
        // on the canvas.
        const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                       [&](const auto& line) { return singleRuns.contains(line); });
        ASSERT_TRUE(picture() == singleRuns.at(*last));
    }
}

TEST_F(App, ARunThatIsNotDrawnLeavesThePictureAndWritesTheSameLines) {
    // Fixing the seed before the map is made repeats both the map and the run, so the lines can be
    // compared one by one.
    const auto run = [&] {
        Random::fixSeed(1);
        play({menu(kRandomMapCommand), ok(kMapSizeDialog)});
        return runFrom<2>({60, 60});
    };
    const Lines drawn = run();
    setSignal({{kSignalRangeField, ""}});
    const std::vector<kit::Pixel> graph = picture();
    {
        // Drawing is held back until the end of this block, while the run itself goes on.
        const kit::Canvas::Freeze undrawn(kit::canvas());
        EXPECT_EQ(run(), drawn);
        EXPECT_TRUE(picture() == graph);
    }
    play({expose()});
    // The repaint shows what happened during the freeze, so the old picture must be gone.
    EXPECT_FALSE(picture() == graph);
}

TEST_F(App, ABatchThatCannotRun) {
    EXPECT_THAT(play({menu(kBatchCommand)}), IsEmpty());
    EXPECT_THAT(messages, ElementsAre(HasSubstr("Import a map first")));

    import <2>({3, 3});
    EXPECT_THAT(play({menu(kBatchCommand), cancel(kBatchDialog)}), IsEmpty());
    EXPECT_THAT(play({menu(kBatchCommand), ok(kBatchDialog, {{kRunCountField, ""}})}), IsEmpty());

    const Script batch{menu(kBatchCommand), ok(kBatchDialog, {{kRunCountField, "5"}})};
    // The three files hold a 3-D map, a dimension that is neither 2 nor 3, and a 2-D map without
    // cells. Five runs are asked for, but a single input line shows that the batch stops at the
    // first.
    for (const char* text : {"3\n1 1 1\n1 1 1 1", "7", "2\n0 5"}) {
        writeFile("map.txt", text);
        EXPECT_THAT(play(batch), ElementsAre(StartsWith(" Input map = ")));
        EXPECT_THAT(messages, ElementsAre(HasSubstr("need a 2-D map")));
    }

    fs::remove("map.txt");
    const Outcome outcome = runScript(batch);
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_THAT(outcome.messages,
                ElementsAre(AllOf(HasSubstr("map.txt"), HasSubstr("No such file"))));
    // Trying to read a missing map must not create it.
    EXPECT_FALSE(fs::exists("map.txt"));
}

}  // namespace
}  // namespace quellborian
