// These need what Windows lacks: user numbers and modes. Nor can Wine make a symbolic link.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "program.h"
#include "records/failure.h"
#include "records/file.h"

namespace quellborian {
namespace {

namespace fs = std::filesystem;

// The number that Linux customarily gives to the user without rights.
constexpr uid_t kNobody = 65534;

/// Lowers one of the process's limits while it lives.
class Limit {
public:
    Limit(int resource, rlim_t most) : resource_(resource) {
        // Writing past the file size limit raises a signal that by default ends the process, and
        // the tests with it.
        platform::surviveFileSizeLimit();
        getrlimit(resource_, &before_);
        // The hard limit stays as it was. A process without privileges could not raise it again,
        // and the destructor could not restore the old state.
        const rlimit limited{most, before_.rlim_max};
        setrlimit(resource_, &limited);
    }
    ~Limit() { setrlimit(resource_, &before_); }

private:
    int resource_;
    rlimit before_{};
};

class Linux : public Program {
protected:
    static Script saveAs(const fs::path& name) { return {menu(kSaveImageCommand), pick(name)}; }

    /// Without the powers of root, which nothing is forbidden. Gives the messages.
    static Lines saveAsAnyUser(const fs::path& name) {
        const uid_t user = geteuid();
        // Only the effective user changes, so root can be taken back below. A user who is not root
        // stays the same.
        EXPECT_EQ(seteuid(user == 0 ? kNobody : user), 0);
        const Outcome outcome = runScript(saveAs(name));
        // Comes before the return, so the caller's checks and its tidying up have their old powers
        // again.
        EXPECT_EQ(seteuid(user), 0);
        return outcome.messages;
    }

    static std::pair<uid_t, mode_t> rightsOf(const fs::path& file) {
        // `stat` follows links, so these are the rights of the file at their end.
        struct stat status {};
        stat(file.c_str(), &status);
        return {status.st_uid, status.st_mode};
    }

    static bool isImage(const fs::path& file) { return readFile(file).starts_with("\n\5"); }
};

TEST_F(Linux, ASaveKeepsLinksAndRights) {
    fs::create_directory("sub");
    // A relative target counts from the link's own folder, so this one means sub/real, which does
    // not exist yet.
    fs::create_symlink("real", "sub/link");
    fs::create_symlink("sub/link", "link");
    runScript(saveAs("link"));
    EXPECT_TRUE(isImage("sub/real")) << "through links that led nowhere";

    writeFile("sub/real", "precious");
    // An unusual mode, which a newly created file would hardly get by default.
    fs::permissions("sub/real", fs::perms{0604});
    std::ignore = chown("sub/real", kNobody, kNobody);  // Only root can.
    // Read after `chown`, which may have failed, so the comparison holds for any user.
    const auto rights = rightsOf("sub/real");
    // Ten bytes are too few for the image. The save fails halfway, and the old content must
    // survive it.
    runWithRoomFor(10, saveAs("link"));
    EXPECT_EQ(readFile("sub/real"), "precious");
    runScript(saveAs("link"));
    EXPECT_TRUE(isImage("sub/real"));
    EXPECT_EQ(rightsOf("sub/real"), rights);
}

TEST_F(Linux, ALackOfRoomBeforeOrAfterTheDraftLeavesTheOldFile) {
    writeFile("out", "precious");
    fs::create_hard_link("out", "other");  // So the draft is copied, not renamed.
    std::optional<Limit> limit;
    const auto write = [&](File draft) {
        draft.write(std::string(100, 'x'));
        draft.close();
        // The draft of 100 bytes is already complete when the limit falls to 50, so it is the
        // copying into "out" that fails.
        limit.emplace(RLIMIT_FSIZE, 50);
    };
    EXPECT_THROW(File::replace("out", "test file", write), Failure);

    // `open` gives the lowest free number. With the limit one above it, just one more file can be
    // open at a time.
    const int nextDescriptor = open("out", O_RDONLY);
    close(nextDescriptor);
    // `emplace` first destroys the old `Limit`, which restores the file size limit, and then sets
    // this one.
    limit.emplace(RLIMIT_NOFILE, nextDescriptor + 1);
    EXPECT_THROW(File::replace("out", "test file", write), Failure);

    // Lifted before the checks, which open files themselves.
    limit.reset();
    EXPECT_EQ(readFile("out"), "precious");
    // The two names of the old file, and no draft left behind.
    EXPECT_EQ(countFiles(), 2);
}

TEST_F(Linux, TheRightsOfTheFileAloneDecideWhetherItIsSaved) {
    // A folder with 0555 takes no new files, and in one with 01777 a file can be replaced only by
    // its owner or the folder's. Neither may change the outcome, which depends on the file's own
    // mode.
    for (const int folderMode : {0555, 0777, 01777}) {
        for (const int fileMode : {0666, 0444}) {
            SCOPED_TRACE(testing::Message() << std::oct << folderMode << ' ' << fileMode);
            writeFile("out", "old");
            fs::permissions("out", static_cast<fs::perms>(fileMode));
            // Set after the file is made, since a folder without write permission would refuse it.
            fs::permissions(".", static_cast<fs::perms>(folderMode));
            const auto rights = rightsOf("out");

            EXPECT_EQ(saveAsAnyUser("out").empty(), fileMode == 0666);
            EXPECT_EQ(isImage("out"), fileMode == 0666);
            EXPECT_EQ(rightsOf("out"), rights);
            EXPECT_EQ(countFiles(), 1);
            // Gives back the right to remove the file and to create the next one.
            fs::permissions(".", fs::perms::all);
            fs::remove("out");
        }
    }
}

TEST_F(Linux, ADeviceIsWrittenTo) {
    EXPECT_THAT(saveAsAnyUser("/dev/null"), IsEmpty());
    // This device refuses each write as if the disk were full, so the error must come through as a
    // message.
    EXPECT_THAT(saveAsAnyUser("/dev/full"), ElementsAre(HasSubstr("No space left")));
}

}  // namespace

Outcome runWithRoomFor(std::size_t bytes, const Script& script) {
    // Limits the size of each file, not their sum, and lasts until the script has ended.
    const Limit limit(RLIMIT_FSIZE, bytes);
    return runScript(script);
}

}  // namespace quellborian
