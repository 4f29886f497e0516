/*
 * Reads the process's peak memory before and after the large commands and prints the growth, or
 * the peak itself, beside a target. Each step builds on the peak left by the earlier ones, so
 * their order is part of the measurement.
 */
#include "memory.h"

#include <cstdio>

#include <sys/resource.h>

#include "steps.h"

namespace quellborian {
namespace {

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes, so 1,000,000 of them are 1024 MB here.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

void report(const char* name, double megabytes, double target) {
    std::printf("%-56s %6.1f MB  at most %5.1f  %s\n", name, megabytes, target,
                megabytes <= target ? "met" : "MISSED");
    std::fflush(stdout);
}

}  // namespace

void reportMemory() {
    restartProgram();
    importClumps(128, "0.7");
    // A short batch first, so that what a batch allocates only once is not counted as growth.
    runBatch(200);
    double before = peakMegabytes();
    runBatch(10'000);
    report("growth over a batch of 10,000 runs", peakMegabytes() - before, 1);

    before = peakMegabytes();
    // 3000 by 3000 floats of 4 bytes are 36 MB, so the target of 37 allows hardly more than one
    // such array.
    importClumps(3000, "0");
    report("growth by writing and reading a map whose array is 36 MB", peakMegabytes() - before,
           37);

    restartProgram();
    generateVolume(400);
    perform({menu(kSingleRunCommand), ok(kStartChoiceDialog), ok(kStartCellDialog)});
    report("peak with a volume of 400 generated, drawn and walked", peakMegabytes(), 700);
}

}  // namespace quellborian
