/*
 * Tests saving an image on Windows, to a file that is held open and to a device, and lets a script
 * run as if the disk were nearly full. For that, runWithRoomFor sets a global limit that the
 * replacement for fwrite obeys.
 */
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "program.h"

namespace {

// SIZE_MAX stands for no limit.
std::size_t roomOnDisk = SIZE_MAX;

}  // namespace

// Windows has no limit on file sizes, so the linker leads the program's writes through here.
extern "C" std::size_t __real_fwrite(const void*, std::size_t, std::size_t, std::FILE*);

extern "C" std::size_t __wrap_fwrite(const void* items, std::size_t size, std::size_t count,
                                     std::FILE* file) {
    if (roomOnDisk == SIZE_MAX) return __real_fwrite(items, size, count, file);

    // The limit holds for each file by its position, in whole items: with 100 bytes of room,
    // position 90 and items of 4 bytes, 2 more fit. The short count and errno then report the
    // failure.
    const std::size_t room = (roomOnDisk - std::ftell(file)) / size;
    const std::size_t written = __real_fwrite(items, size, std::min(count, room), file);
    if (count > room) errno = EFBIG;
    return written;
}

namespace quellborian {

Outcome runWithRoomFor(std::size_t bytes, const Script& script) {
    roomOnDisk = bytes;
    Outcome outcome = runScript(script);
    roomOnDisk = SIZE_MAX;
    return outcome;
}

namespace {

class Windows : public Program {};

TEST_F(Windows, AFileIsSavedThoughAReaderKeepsItFromBeingReplaced) {
    writeFile("out.bmp", "old");
    const std::ifstream reader("out.bmp");
    runScript({menu(kSaveImageCommand), pick("out.bmp")});
    EXPECT_TRUE(readFile("out.bmp").starts_with("BM"));
    // No temporary file may stay behind either.
    EXPECT_EQ(countFiles(), 1);
}

TEST_F(Windows, ADeviceIsWrittenTo) {
    // NUL is the null device, so no file may appear.
    EXPECT_THAT(runScript({menu(kSaveImageCommand), pick("NUL")}).messages, IsEmpty());
    EXPECT_EQ(countFiles(), 0);
}

}  // namespace
}  // namespace quellborian
