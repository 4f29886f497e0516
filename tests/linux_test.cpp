// What Windows lacks: owners, modes and a limit on file sizes; under Wine, links too.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "program.h"

namespace quellborian {

Outcome runWithRoomFor(std::size_t bytes, const Script& script) {
    platform::surviveFileSizeLimit();
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limited{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    Outcome outcome = runScript(script);
    setrlimit(RLIMIT_FSIZE, &before);
    return outcome;
}

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

class Linux : public Program {
protected:
    static Script saveAs(const fs::path& name) { return {menu(kSaveImageCommand), pick(name)}; }

    /// Without the powers of root, which nothing is forbidden. Gives the messages.
    static Lines saveAsAnyUser(const fs::path& name) {
        const uid_t user = geteuid();
        EXPECT_EQ(seteuid(user == 0 ? kNobody : user), 0);
        const Outcome outcome = runScript(saveAs(name));
        EXPECT_EQ(seteuid(user), 0);
        return outcome.messages;
    }

    static std::pair<uid_t, mode_t> rightsOf(const fs::path& file) {
        struct stat status {};
        stat(file.c_str(), &status);
        return {status.st_uid, status.st_mode};
    }

    static bool isImage(const fs::path& file) { return readFile(file).starts_with("\n\5"); }
};

TEST_F(Linux, ASaveKeepsLinksAndRights) {
    fs::create_directory("sub");
    fs::create_symlink("real", "sub/link");
    fs::create_symlink("sub/link", "link");
    runScript(saveAs("link"));
    EXPECT_TRUE(isImage("sub/real")) << "through links that led nowhere";

    writeFile("sub/real", "precious");
    fs::permissions("sub/real", fs::perms{0604});
    std::ignore = chown("sub/real", kNobody, kNobody);  // Only root can.
    const auto rights = rightsOf("sub/real");
    runWithRoomFor(10, saveAs("link"));
    EXPECT_EQ(readFile("sub/real"), "precious");
    runScript(saveAs("link"));
    EXPECT_TRUE(isImage("sub/real"));
    EXPECT_EQ(rightsOf("sub/real"), rights);

    writeFile("one", "old");
    fs::create_hard_link("one", "other");
    runScript(saveAs("one"));
    EXPECT_EQ(readFile("other"), readFile("sub/real"));
    EXPECT_EQ(countFiles(), 4);
}

TEST_F(Linux, TheRightsOfTheFileAloneDecideWhetherItIsSaved) {
    for (const int folderMode : {0555, 0777, 01777}) {
        for (const int fileMode : {0666, 0444}) {
            SCOPED_TRACE(testing::Message() << std::oct << folderMode << ' ' << fileMode);
            writeFile("out", "old");
            fs::permissions("out", static_cast<fs::perms>(fileMode));
            fs::permissions(".", static_cast<fs::perms>(folderMode));
            const auto rights = rightsOf("out");

            EXPECT_EQ(saveAsAnyUser("out").empty(), fileMode == 0666);
            EXPECT_EQ(isImage("out"), fileMode == 0666);
            EXPECT_EQ(rightsOf("out"), rights);
            EXPECT_EQ(countFiles(), 1);
            fs::permissions(".", fs::perms::all);
            fs::remove("out");
        }
    }
}

TEST_F(Linux, ADeviceIsWrittenTo) {
    EXPECT_THAT(saveAsAnyUser("/dev/null"), IsEmpty());
    EXPECT_THAT(saveAsAnyUser("/dev/full"), ElementsAre(HasSubstr("No space left")));
}

}  // namespace
}  // namespace quellborian
