/*
 * Puts the program through failing storage, damaged maps and long random sessions, and checks what
 * is left on disk and in memory. The tests of full files first record a complete output, then
 * repeat the same script with less room and compare the remains with it. The random sessions put a
 * Monkey in place of the user, which answers the event loop and the dialogs and checks the current
 * map before each event.
 */
#include "app/shell.h"
#include "program.h"
#include "records/failure.h"
#include "records/file.h"
#include "world/random.h"

namespace quellborian {
namespace {

namespace fs = std::filesystem;

class Faults : public Program {
protected:
    enum class Out { Results, Map, Image };

    /// Lets the script's writing of "out" fail after every `stride` bytes.
    static void failEverywhere(Out out, const Script& script, std::size_t stride = 1) {
        // Each repeat must produce the same bytes, or a cut file could not be compared with the
        // start of `whole`.
        Random::fixSeed(1);
        runScript(script);
        const std::string whole = readFile("out");
        // Guarantees at least two cuts, at 0 and at `stride` bytes.
        ASSERT_GT(whole.size(), stride);
        // Counted after a complete run, so that a temporary file left behind by a failed one shows
        // up.
        const std::size_t files = countFiles();

        for (std::size_t room = 0; room < whole.size(); room += stride) {
            writeFile("out", "precious");
            const Outcome outcome = runWithRoomFor(room, script);
            ASSERT_EQ(outcome.exitCode == 0, out == Out::Image) << room;
            ASSERT_THAT(outcome.messages, ElementsAre(HasSubstr("out\": File too large")));
            // The results file is written in place and keeps exactly the bytes that fitted. A map
            // or an image replaces the old file only when complete, so the old text must survive.
            ASSERT_EQ(readFile("out"), out == Out::Results ? whole.substr(0, room) : "precious");
            ASSERT_EQ(countFiles(), files);
        }
        // Room for exactly the whole output is enough, which pins the limit to the byte.
        EXPECT_THAT(runWithRoomFor(whole.size(), script).messages, IsEmpty());
        EXPECT_EQ(readFile("out"), whole);
    }
};

TEST_F(Faults, AResultsFileThatFillsUp) {
    failEverywhere(Out::Results, {menu(kResultsFileCommand), pick("out"), menu(kSignalCommand),
                                  ok(kSignalDialog)});

    // Within a run that is longer than the buffer.
    setSignal({{kRandomWalkSwitch, "1"}});
    // With a stride of 1 this would repeat the whole run for each byte of its output, so only
    // every 70,000th byte is tried.
    failEverywhere(Out::Results,
                   {menu(kResultsFileCommand), pick("out"), menu(kEvenMapCommand),
                    ok(kMapSizeDialog, {{kRowsField, "300"}, {kColumnsField, "300"}}),
                    menu(kSingleRunCommand), ok(kStartChoiceDialog), ok(kStartCellDialog)},
                   70'000);
}

TEST_F(Faults, AMapFileThatFillsUp) {
    failEverywhere(Out::Map, {menu(kSaveMapCommand), pick("out"), menu(kRandomMapCommand),
                              ok(kMapSizeDialog, {{kRowsField, "2"}, {kColumnsField, "3"}})});
}

TEST_F(Faults, AnImageThatFillsUp) {
    kit::canvas().resize(20, 10, 1);
    failEverywhere(Out::Image, {menu(kSaveImageCommand), pick("out")});

    // Without an old file to keep, a failed save must leave nothing at all.
    fs::remove("out");
    runWithRoomFor(10, {menu(kSaveImageCommand), pick("out")});
    EXPECT_EQ(countFiles(), 0) << "under a new name";
}

TEST_F(Faults, AProgramThatIsEndedDuringASaveLeavesTheOldFile) {
    writeFile("out", "precious");
    writeFile("quellborian-unfinished.tmp", "of a program that was ended");
    File::replace("out", "test file", [](File file) {
        file.write("new");
        // Until the callback has finished, a reader still sees the old contents.
        EXPECT_EQ(readFile("out"), "precious");
        // The target counts as in use during the replacement, so it cannot become the results file
        // meanwhile.
        EXPECT_THROW(File::rewrite("out", "results file"), FileInUse);
        file.close();
    });
    EXPECT_EQ(readFile("out"), "new");
    // The new file and the older leftover: the save has neither tripped over that one nor added
    // another.
    EXPECT_EQ(countFiles(), 2);
}

TEST_F(Faults, ACurrentFolderThatCannotBeWritten) {
    // A removed folder refuses even root.
    std::error_code refused;
    fs::remove(folder.path(), refused);
    if (refused) GTEST_SKIP() << "Windows cannot remove the current folder.";

    // The signal dialog logs its settings, and that makes the program create its results file in
    // the missing folder.
    const Outcome outcome = runScript({menu(kSignalCommand), ok(kSignalDialog)});
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_THAT(outcome.messages, ElementsAre(HasSubstr("Cannot create the results file")));
}

TEST_F(Faults, AMapFileCutBeforeItsLastNumberIsNeverTakenForGood) {
    for (const std::string whole :
         {" 2\r\n 1 2\r\n 1 1 5.00000007E-02\r\n 1 2 0.750000000\r\n",
          " 3\r\n 2 1 1\r\n 1 1 1 0.250000000\r\n 2 1 1 0.750000000\r\n"}) {
        for (std::size_t length = 0; length <= whole.size(); ++length) {
            writeFile("cut.txt", whole.substr(0, length));
            const Outcome outcome = runScript({menu(kImportCommand), pick("cut.txt")});
            // A cut inside the last number still leaves a number, such as "0" or "0.7", and is
            // accepted. A cut before its first digit must fail with one message.
            const bool reachesLastNumber = length > whole.find("0.75");
            EXPECT_EQ(outcome.exitCode == 0, reachesLastNumber) << length;
            EXPECT_EQ(outcome.messages.size(), reachesLastNumber ? 0 : 1) << length;
        }
    }
}

/// Chooses commands and answers at random, and checks between them that the state is sound.
class Monkey : public kit::User {
public:
    Monkey(std::uint64_t seed, int events) : random_(seed), eventsLeft_(events) {}

    kit::Event nextEvent() override {
        expectSoundMap();
        if (eventsLeft_-- == 0) return {kit::Event::Kind::Close};
        // The program's own random numbers are seeded from the monkey's, so a failing round can be
        // repeated from its number alone.
        Random::fixSeed(random_.below(1 << 24));

        // Draws from 22 numbers. Those beyond kBatchCommand are split evenly between extra single
        // runs and new canvas sizes.
        const int command = kExitCommand + 1 + random_.below(22);
        if (command <= kBatchCommand) return {kit::Event::Kind::Command, command};
        if (oneIn(2)) return {kit::Event::Kind::Command, kSingleRunCommand};
        kit::canvas().resize(1 + random_.below(400), 1 + random_.below(300), 1 + random_.below(2));
        return {kit::Event::Kind::Resize};
    }

    bool fillIn(kit::Dialog& dialog) override {
        for (const kit::Control& control : dialog.layout().controls) {
            if (const auto entry = entryFor(control)) dialog.setText(control.number, *entry);
        }
        // One dialog in six is cancelled, and so is one whose entries the dialog refuses.
        return !oneIn(6) && !dialog.refusal();
    }

    std::optional<fs::path> chooseFile(const kit::FileRequest& request) override {
        if (oneIn(4)) return std::nullopt;
        if (request.title == "Output file") return fs::absolute("results.txt");
        // Includes a second extension and a folder that does not exist; a failed image may only
        // warn.
        if (request.title == "Bitmap File") return fs::absolute(any({"a.bmp", "a.pcx", "no/a"}));
        if (request.purpose == kit::FileRequest::Purpose::Open && oneIn(5)) {
            return fs::absolute("other.txt");
        }
        // Requests to save also end here, so a later import can read back a map that the program
        // wrote.
        return fs::absolute("map.txt");
    }

    // Anything graver than a warning fails the test, as none of the monkey's answers may end the
    // program.
    void tell(kit::Severity severity, std::string_view message) override {
        EXPECT_EQ(severity, kit::Severity::Warning) << message;
    }

private:
    bool oneIn(int times) { return random_.below(times) == 0; }

    std::string any(const Lines& texts) {
        return texts[random_.below(static_cast<int>(texts.size()))];
    }

    std::optional<std::string> entryFor(const kit::Control& control) {
        using enum kit::ControlKind;
        if (control.kind == Switch && oneIn(12)) return "1";
        if (control.kind == List) {
            return std::to_string(1 + random_.below(static_cast<int>(control.items.size())));
        }
        if (control.kind == IntegerSpin) {
            // A field that proposes 0 is mostly left alone. Other sizes stay small, with an
            // occasional empty, zero or negative one.
            const bool proposed = control.text == "0";
            if (proposed && !oneIn(4)) return std::nullopt;
            return oneIn(4) ? any({"", "0", "1", "-1"}) : any({"2", "3", "8", "13", "24"});
        }
        if (control.kind == RealSpin || control.kind == RealEdit) {
            if (oneIn(2)) return "0.7";
            // Reaches the edges of float: 1e-40 is below its smallest normal value, and 3e38 is
            // close to its largest.
            return any({"", "0", "1", "-1", "1e-40", "0.01", "2.6", "10", "3e38"});
        }
        return std::nullopt;
    }

    // In a 2-D map, food lies within 0 to 1 on the map's cells and is -9 on the frame around them.
    // In 3-D, the colour grid must reach one cell past each size.
    static void expectSoundMap() {
        const CurrentMap& map = mapblock.map;
        if (map.MapDimension == 2) {
            forEachCell(map.FoodMap.bounds(), [&](Cell<2> cell) {
                const float food = map.FoodMap[cell];
                ASSERT_TRUE(mapCells(map).contains(cell) ? food >= 0 && food <= 1 : food == -9);
            });
        } else if (map.MapDimension == 3) {
            ASSERT_EQ(map.ICOLR.bounds().upper,
                      (Cell<3>{map.SizeX + 1, map.SizeY + 1, map.SizeZ + 1}));
        }
    }

    Random random_;
    // With 100 events, the 101st call closes the window.
    int eventsLeft_;
};

TEST_F(Faults, ThousandsOfRandomCommandsLeaveTheStateSound) {
    writeFile("map.txt", "2\n1 1\n1 1 0.5");
    writeFile("other.txt", "5");
    // Many short rounds, since a switch once pressed would rule out sensing for good.
    for (std::uint64_t round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        restartProgram(320, 200);
        Monkey monkey(round, 100);
        kit::replaceUser(&monkey);
        EXPECT_EQ(runEventLoop(), 0);
        // The monkey lives for one round only, so it must be detached before it is destroyed.
        kit::replaceUser(nullptr);
    }
}

}  // namespace
}  // namespace quellborian
