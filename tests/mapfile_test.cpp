/*
 * Writes and reads map files through the menus. Choosing a file to save to only arms it, and the
 * next map generated is written there, so a script picks the file before it generates. Reading is
 * checked with maps the program wrote, with loosely formatted text and with damaged files, which
 * end the program. The last test follows an imported volume on to the colours of its cells.
 */
#include "program.h"
#include "records/file.h"

namespace quellborian {
namespace {

class MapFile : public Program {};

TEST_F(MapFile, OnlyTheFirstMapAfterTheChoiceIsWritten) {
    // Longer than the map that replaces it, so a remainder of the old text would show.
    writeFile("even.txt", std::string(500, 'x'));
    // The random map comes after the even one has used up the choice, so it must not reach either
    // file.
    play({menu(kSaveMapCommand), pick("even.txt"),  //
          menu(kEvenMapCommand), ok(kMapSizeDialog, {{kRowsField, "2"}, {kColumnsField, "2"}}),
          menu(kRandomMapCommand), ok(kMapSizeDialog),  //
          menu(kSaveMapCommand), pick("empty.txt"),     //
          menu(kEvenMapCommand), ok(kMapSizeDialog, {{kRowsField, "0"}})});

    EXPECT_THAT(linesOf(readFile("even.txt")),
                ElementsAre(" 2", " 2 2", " 1 1 1.00000000", " 1 2 1.00000000", " 2 1 1.00000000",
                            " 2 2 1.00000000"));
    // The dialog keeps the 2 columns from before. A map without rows is written as its two header
    // lines.
    EXPECT_THAT(linesOf(readFile("empty.txt")), ElementsAre(" 2", " 0 2"));
}

TEST_F(MapFile, AFileWithTwoNamesGetsTheMapUnderBoth) {
    writeFile("one.txt", "");
    std::filesystem::create_hard_link("one.txt", "other.txt");
    // The second map is far shorter than the first, so leftover lines would be counted. With the
    // dialog's 128 columns, the files have 6402 and then 130 lines.
    for (const std::size_t rows : {50, 1}) {
        play({menu(kSaveMapCommand), pick("one.txt"), menu(kEvenMapCommand),
              ok(kMapSizeDialog, {{kRowsField, std::to_string(rows)}})});
        EXPECT_EQ(linesOf(readFile("other.txt")).size(), 2 + rows * 128);
    }
    // The two names and the results file that `play` opens.
    EXPECT_EQ(countFiles(), 3);
}

TEST_F(MapFile, AGeneratedMapOrVolumeComesBackExactly) {
    const Script reimport{menu(kImportCommand), pick("saved.txt")};
    // The map with its frame from 0 to 129. The further row and column at -1, which a generated
    // fractal has, are not compared.
    const auto framedMap = [&] { return valuesOf(map.FoodMap, Box<2>::cube(0, 129)); };
    const auto framedVolume = [&] { return valuesOf(map.FoodVolume, {{0, 0, 0}, {4, 5, 101}}); };

    play({menu(kSaveMapCommand), pick("saved.txt"), menu(kFractalCommand),
          ok(kFractalDialog, {{kGridSizeField, "128"}})});
    const auto fractal = framedMap();
    // Empties the program, so the values compared below can only come from the file.
    restartProgram();
    play(reimport);
    EXPECT_EQ(framedMap(), fractal);

    play({menu(kSaveMapCommand), pick("saved.txt"), menu(kVolumeCommand),
          ok(kVolumeDialog, {{kVolumeXField, "3"}, {kVolumeYField, "4"}})});
    const auto volume = framedVolume();
    restartProgram();
    play(reimport);
    EXPECT_EQ(framedVolume(), volume);
    EXPECT_THAT(readFile("saved.txt"), StartsWith(" 3\r\n 3 4 100\r\n 1 1 1 "));
    // The depth index runs fastest in the file.
    EXPECT_THAT(linesOf(readFile("saved.txt")).at(3), StartsWith(" 1 1 2 "));
}

TEST_F(MapFile, TheReaderTakesFreeFormatAndIgnoresTheIndices) {
    // Words after the needed values are skipped, blank lines too, and commas or tabs separate. A
    // record may spread over three lines, as the one ending in -2. does, and 1e-400 is too small
    // for a float and becomes 0. The values fill the map in the order they come, whatever their
    // indices say.
    importText("2 dimensions\n\n2,\t2\r\n9 9 +.5 extra\n1\n1\n-2.\n0,0,1e-400\n-1 7 2.5E+01");
    EXPECT_THAT(valuesOf(map.FoodMap, mapCells(map)), ElementsAre(0.5, -2, 0, 25));
}

TEST_F(MapFile, TheResultsNameTheFilePaddedButNeverCut) {
    const std::filesystem::path file = folder.path() / u8"größe.txt";
    writeFile(file, "2\n0 0");
    const std::string name = toText(file);
    EXPECT_THAT(name, testing::EndsWith("größe.txt"));
    // The name is in UTF-8, where "ö" and "ß" take two bytes each, so there are two characters
    // fewer than bytes.
    const std::size_t characters = name.size() - 2;
    // The sizes are unsigned, so a folder path of over 60 characters would wrap round without this
    // condition.
    const std::string padding(characters < 60 ? 60 - characters : 0, ' ');
    EXPECT_THAT(play({menu(kImportCommand), pick(file)}),
                ElementsAre(" Input map = " + name + padding));

    // Longer than the padded width of 60, so cutting would show.
    const std::filesystem::path longFile = folder.path() / std::string(80, 'n');
    std::filesystem::rename(file, longFile);
    EXPECT_THAT(play({menu(kImportCommand), pick(longFile)}),
                ElementsAre(" Input map = " + toText(longFile)));
}

TEST_F(MapFile, AnotherDimensionLeavesNoMapCurrentAndSaysSo) {
    import <2>({2, 3});
    // The text after the dimension would be malformed as a size, but reading stops before it.
    EXPECT_THAT(importText("5\nnever read"), ElementsAre(StartsWith(" Input map = ")));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("holds no map")));
    // The dimension is taken over from the file, while the sizes are still those of the earlier
    // map.
    EXPECT_EQ(std::tuple(map.MapDimension, map.SizeX, map.SizeY), std::tuple(5, 2, 3));
    // A run is not even offered: the script has no answer for a dialog, and no results are
    // written.
    EXPECT_THAT(play({menu(kSingleRunCommand), expose()}), IsEmpty());
    EXPECT_TRUE(isBlank());
}

TEST_F(MapFile, ADamagedFileEndsTheProgramWithItsNameAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "ends early at line 1"},
        {"2\n1 2\n1 1 0.5\n", "ends early at line 4"},
        {"2\n30000 30000\n1 1 0.5\n", "ends early at line 4"},
        {"3\n2147483647 2147483647 2147483647\n1 1 1 0.5", "ends early at line 3"},
        {"2.0\n", "malformed integer at line 1"},
        {"2\n2147483648 1\n", "malformed integer at line 2"},
        {"2\n2*1\n", "malformed integer at line 2"},
        {"2\r\n1 -1\r\n", "negative size at line 2"},
        {"2\n1 1\n1 1 NaN", "malformed number at line 3"},
        {"2\n1 1\n1 1 -inf", "malformed number at line 3"},
        {"2\n1 1\n1 1 3.5e38", "malformed number at line 3"},
        {"2\n1 1\n\n1 1 0.5x", "malformed number at line 4"},
        {"2\n1 1\n1 1 +-1", "malformed number at line 3"},
        {"2\n1 1\n1 1 0." + std::string(70'000, '1'), "malformed number at line 3"},
        {"3\n0 2000000 2000000\n", "not enough memory"},
    };
    for (const auto& [text, problem] : cases) {
        writeFile("bad.txt", text);
        const Outcome outcome = runScript(
            {menu(kResultsFileCommand), pick("results.txt"), menu(kImportCommand), pick("bad.txt"),
             [] { EXPECT_THAT(readFile("results.txt"), StartsWith(" Input map = ")); }});
        EXPECT_NE(outcome.exitCode, 0);
        // Exactly one message, which has both the file's name and the problem.
        EXPECT_THAT(outcome.messages, ElementsAre(AllOf(HasSubstr("bad.txt"), HasSubstr(problem))));
    }
}

TEST_F(MapFile, AnImportedVolumeIsColouredByItsRangeOfFood) {
    // The colours run from the least food above zero to the greatest. For 0, 0.5 and 1 the span is
    // 0.5, so the 0 gives (0 - 0.5) / 0.5 * 255 = -255. With 0.001 as the least it gives -0.26,
    // truncated to 0. In the last case the span is one float step, and the quotient is too large
    // for an int. Where the least and the greatest are equal, food of that amount gets 255 and
    // none gets -1.
    const std::vector<std::pair<std::array<float, 3>, std::vector<int>>> cases{
        {{0, 0.5F, 1}, {-255, 0, 255}},
        {{0, 0.001F, 1}, {0, 0, 255}},
        {{1, 2, 3}, {0, 127, 255}},
        {{0, -2, 0}, {0, -1, 0}},
        {{0, 4, 4}, {-1, 255, 255}},
        {{0, 1.9999998F, 1.9999999F}, {std::numeric_limits<int>::min(), 0, 255}},
    };
    for (const auto& [food, colours] : cases) {
        // The octant that is cut away begins at x = 4.
        import <3>({8, 1, 1}, {{{1, 1, 1}, food[0]}, {{2, 1, 1}, food[1]}, { {3, 1, 1}, food[2] }});
        EXPECT_EQ(valuesOf(map.ICOLR, {{1, 1, 1}, {3, 1, 1}}), colours);
        // Half of 8 is 4, and half of 1 is 0, so from x = 4 on the single row lies in the octant.
        // The frame at x = 9 is hidden too.
        EXPECT_THAT(valuesOf(map.ICOLR, {{4, 1, 1}, {9, 1, 1}}), Each(-1));
    }
}

}  // namespace
}  // namespace quellborian
