#include <csignal>

#include <sys/resource.h>

#include "app/shell.h"
#include "program.h"
#include "world/random.h"

namespace quellborian {
namespace {

class Faults : public Program {
protected:
    /// Runs the script on a disk that is full once a file has that many bytes.
    static Outcome runWithRoomFor(std::size_t bytes, const Script& script) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limited{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
        Outcome outcome = runScript(script);
        setrlimit(RLIMIT_FSIZE, &before);
        return outcome;
    }

    /// Lets the script's writing of "out" fail after every `stride` bytes.
    static void failEverywhere(const Script& script, std::size_t stride, bool fatal) {
        Random::fixSeed(1);
        runScript(script);
        const std::string whole = readFile("out");
        ASSERT_GT(whole.size(), stride);

        for (std::size_t room = 0; room < whole.size(); room += stride) {
            const Outcome outcome = runWithRoomFor(room, script);
            ASSERT_EQ(outcome.exitCode != 0, fatal) << room;
            ASSERT_THAT(outcome.messages, ElementsAre(HasSubstr("/out\": File too large")));
            ASSERT_EQ(readFile("out"), whole.substr(0, room));
        }
        EXPECT_THAT(runWithRoomFor(whole.size(), script).messages, IsEmpty());
    }
};

TEST_F(Faults, AResultsFileThatFillsUp) {
    failEverywhere(
        {menu(kResultsFileCommand), pick("out"), menu(kSignalCommand), ok(kSignalDialog)}, 1, true);

    // Within a run that is longer than the buffer.
    setSignal({{kRandomWalkSwitch, "1"}});
    failEverywhere({menu(kResultsFileCommand), pick("out"), menu(kEvenMapCommand),
                    ok(kMapSizeDialog, {{kRowsField, "300"}, {kColumnsField, "300"}}),
                    menu(kSingleRunCommand), ok(kStartChoiceDialog), ok(kStartCellDialog)},
                   70'000, true);
}

TEST_F(Faults, AMapFileThatFillsUp) {
    failEverywhere({menu(kSaveMapCommand), pick("out"), menu(kRandomMapCommand),
                    ok(kMapSizeDialog, {{kRowsField, "2"}, {kColumnsField, "3"}})},
                   1, true);
}

TEST_F(Faults, AnImageThatFillsUp) {
    kit::canvas().resize(20, 10, 1);
    failEverywhere({menu(kSaveImageCommand), pick("out")}, 1, false);
}

TEST_F(Faults, ACurrentFolderThatCannotBeWritten) {
    // A removed folder refuses even root.
    std::filesystem::remove(folder.path());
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
        Random::fixSeed(random_.below(1 << 24));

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
        return !oneIn(6) && !dialog.refusal();
    }

    std::optional<std::filesystem::path> chooseFile(const kit::FileRequest& request) override {
        if (oneIn(4)) return std::nullopt;
        if (request.title == "Output file") return std::filesystem::absolute("results.txt");
        if (request.title == "Bitmap File")
            return std::filesystem::absolute(any({"a.bmp", "a.pcx", "no/a"}));
        if (request.purpose == kit::FileRequest::Purpose::Open && oneIn(5)) {
            return std::filesystem::absolute("other.txt");
        }
        return std::filesystem::absolute("map.txt");
    }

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
            const bool proposed = control.text == "0";
            if (proposed && !oneIn(4)) return std::nullopt;
            return oneIn(4) ? any({"", "0", "1", "-1"}) : any({"2", "3", "8", "13", "24"});
        }
        if (control.kind == RealSpin || control.kind == RealEdit) {
            if (oneIn(2)) return "0.7";
            return any({"", "0", "1", "-1", "1e-40", "0.01", "2.6", "10", "3e38"});
        }
        return std::nullopt;
    }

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
        kit::replaceUser(nullptr);
    }
}

}  // namespace
}  // namespace quellborian
