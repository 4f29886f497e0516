/*
 * Times every comparison twice, once with the program's own code and once with a plain baseline,
 * and prints the ratio of the two beside its target. The pairs are registered as a name and the
 * same name with " (baseline)"; the reporter gathers times under these names and joins the pairs
 * once all have run. Memory is measured first, before the benchmarks can raise the peak.
 */
#include <algorithm>
#include <cstdio>
#include <map>

#include "memory.h"
#include "speed.h"
#include "support/scratch.h"
#include "support/script.h"
#include "world/random.h"

namespace quellborian {
namespace {

constexpr int kRepetitions = 5;

/// Compares the best of each benchmark's repetitions: noise only ever adds time.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override {
        std::printf("\n%-24s %11s %12s %8s %8s\n", "", "program ms", "baseline ms", "ratio",
                    "target");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const double time = run.GetAdjustedRealTime();
            // The first time seen becomes the entry itself, so the minimum is never taken against
            // a default of 0.
            double& best = best_.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }

    void Finalize() override {
        for (const Comparison& each : comparisons()) {
            const auto program = best_.find(each.name);
            const auto baseline = best_.find(each.name + " (baseline)");
            // A filter can leave out one half of a pair, and then there is no ratio to print.
            if (program == best_.end() || baseline == best_.end()) continue;

            // 10 ms for the baseline against 4 ms for the program gives 2.5, so larger is better.
            const double ratio = baseline->second / program->second;
            std::printf("%-24s %11.2f %12.2f %8.2f %8.1f  %s\n", each.name.c_str(), program->second,
                        baseline->second, ratio, each.target,
                        ratio >= each.target ? "met" : "MISSED");
        }
    }

private:
    std::map<std::string, double> best_;
};

void add(const std::string& name, void (*prepare)(), void (*work)(benchmark::State&)) {
    // The seed is fixed only during the preparation, so both halves of a pair start from the same
    // input. None of this is timed, since the timed loop is inside work.
    const auto prepared = [=](benchmark::State& state) {
        restartProgram();
        Random::fixSeed(1);
        prepare();
        Random::fixSeed(std::nullopt);
        work(state);
    };
    benchmark::RegisterBenchmark(name.c_str(), prepared)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.2)
        ->Repetitions(kRepetitions);
}

}  // namespace
}  // namespace quellborian

int main(int argc, char** argv) {
    using namespace quellborian;
    benchmark::Initialize(&argc, argv);
    const auto window = openOffscreenWindow();
    const ScratchFolder folder;

    const bool filtered = !benchmark::GetBenchmarkFilter().empty();
    if (!filtered) reportMemory();

    for (const Comparison& each : comparisons()) {
        add(each.name, each.prepare, each.program);
        add(each.name + " (baseline)", each.prepare, each.baseline);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
