// Imports each input as a map file. What the reader accepts is drawn, and walked in every mode.

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "support/scratch.h"
#include "support/script.h"
#include "world/mapblock.h"
#include "world/random.h"

using namespace quellborian;
using namespace quellborian::resource;

namespace {

thread_local std::size_t largestAllocation = SIZE_MAX;

/// Runs the script, and gives whether the program would have gone on.
bool survives(Script script) {
    script.insert(script.begin(), {menu(kResultsFileCommand), pick("results.txt")});
    // A file of a few bytes may rightly ask for gigabytes of frame: make that a storage failure.
    largestAllocation = std::size_t{1} << 20;
    const int exitCode = runScript(script).exitCode;
    largestAllocation = SIZE_MAX;
    return exitCode == 0;
}

void walk(const Entries& signal) {
    const CurrentMap& map = mapblock.map;
    const Entries middle{{kStartXField, std::to_string(map.SizeX / 2 + 1)},
                         {kStartYField, std::to_string(map.SizeY / 2 + 1)},
                         {kStartZField, std::to_string(map.SizeZ / 2 + 1)}};
    if (!survives({menu(kImportCommand), pick("map.txt"), menu(kSignalCommand),
                   ok(kSignalDialog, signal), menu(kSingleRunCommand),
                   ok(kStartChoiceDialog, {{kStartChoiceList, "3"}}),
                   ok(kStartCellDialog, middle)})) {
        std::abort();
    }
}

}  // namespace

void* operator new(std::size_t bytes) {
    void* const block = bytes <= largestAllocation ? std::malloc(bytes) : nullptr;
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void operator delete(void* block) noexcept {
    std::free(block);
}

/// The other forms of new and delete stay the sanitizer's, and so cannot match the two above.
extern "C" const char* __asan_default_options() {
    return "alloc_dealloc_mismatch=0";
}

/// The window is never closed, so its fonts are never released.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never closed: at exit, Qt's own statics are gone before the window would be.
    [[maybe_unused]] static const auto* const window = new auto(openOffscreenWindow());
    const ScratchFolder folder;
    writeFile("map.txt", {reinterpret_cast<const char*>(data), size});

    restartProgram(160, 100);
    Random::fixSeed(size);
    if (!survives({menu(kImportCommand), pick("map.txt"), expose()})) return 0;

    const CurrentMap& map = mapblock.map;
    if (map.MapDimension == 3 && !volumeCells(map).empty()) walk({});
    if (map.MapDimension == 2 && !mapCells(map).empty()) {
        walk({{kDecayTypeList, "3"}, {kSignalRangeField, "1"}});
        walk({{kDecayTypeList, "1"}, {kContactSwitch, "1"}, {kDistanceSwitch, "1"}});
        walk({{kRandomWalkSwitch, "1"}});
        walk({{kStraightOnSwitch, "1"}});
    }
    return 0;
}
