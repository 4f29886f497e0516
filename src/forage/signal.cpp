/*
 * Takes the signal settings from the dialog into mapblock and records them. signaldecay() reads
 * the fields into a copy of the current settings, has faultOf() judge that copy, and only then
 * stores it and measures the range anew. The results file then gets the function, the curve, the
 * cell count and the switches, in that order.
 */
#include "forage/signal.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "forage/attenuation.h"
#include "forage/neighbor.h"
#include "kit/dialog.h"
#include "records/results.h"
#include "resources/resource.h"
#include "views/signalattenuation.h"
#include "world/prompts.h"

namespace quellborian {
namespace {

// In the order of the Decay numbers, which writeFunction() relies on to find a name.
constexpr std::array<std::string_view, 5> kDecayNames{
    "Normal", "Exponential", "Uniform", "Inverse Square Root", "Directional Currents"};

bool usesMean(const SignalSettings& signal) {
    return signal.DecayType == Decay::Normal || signal.DecayType == Decay::Exponential;
}

/// Parameters that the chosen type does not use keep their values from `signal`.
SignalSettings readSettings(const kit::Dialog& dialog, SignalSettings signal) {
    using namespace resource;
    signal.DecayType = Decay{dialog.integer(kDecayTypeList)};
    if (usesMean(signal)) signal.DecayMean = dialog.real(kMeanField);
    if (signal.DecayType == Decay::Normal) signal.DecayStdDev = dialog.real(kStdDevField);
    // A mean of 4 gives a rate of 0.25. A mean of 0 gives no finite rate, but faultOf() turns that
    // down before any weight is computed from it.
    if (signal.DecayType == Decay::Exponential) signal.DecayRate = 1 / signal.DecayMean;
    signal.SignalRange = dialog.real(kSignalRangeField);
    // Worked out rather than asked for: the currents need both their own decay type and a range of
    // at least one whole cell.
    signal.CurrentsOn = static_cast<std::int32_t>(signal.DecayType == Decay::DirectionalCurrents &&
                                                  wholeCells(signal.SignalRange) >= 1);
    signal.ContactOn = dialog.integer(kContactSwitch);
    signal.DistanceOn = dialog.integer(kDistanceSwitch);
    signal.RandomWalk = dialog.integer(kRandomWalkSwitch);
    signal.StraightOn = dialog.integer(kStraightOnSwitch);
    return signal;
}

/// An empty field reads as a negative number, which the fields themselves do not take.
std::optional<std::string_view> faultOf(const SignalSettings& signal) {
    if (signal.DecayType == Decay::Normal && signal.DecayMean < 0) {
        return "The Normal function needs a mean of 0 or more.";
    }
    if (signal.DecayType == Decay::Normal && signal.DecayStdDev <= 0) {
        return "The Normal function needs a standard deviation above 0.";
    }
    if (signal.DecayType == Decay::Exponential && signal.DecayMean <= 0) {
        return "The Exponential function needs a mean above 0.";
    }
    // This builds a whole trial table, so it comes last, when the parameters of the chosen
    // function have passed the checks above.
    if (!givesFiniteWeights(signal)) {
        return "These values give a weight that is too large to compute with.";
    }
    return std::nullopt;
}

void writeFunction(const SignalSettings& signal) {
    // The types count from 1 and the names from 0, so type 1 is written as "Normal". at() throws
    // for a type outside 1 to 5.
    results().line("Decay Type = ", kDecayNames.at(static_cast<int>(signal.DecayType) - 1));
    if (signal.DecayType == Decay::Normal) {
        results().line("Mean = ", signal.DecayMean, "Standard Deviation = ", signal.DecayStdDev);
    } else if (signal.DecayType == Decay::Exponential) {
        results().line("Mean = ", signal.DecayMean);
    }
    results().line("Signal Range =", signal.SignalRange);
}

/// The curve begins at (0, 1), and drops to 0 one cell beyond the range.
void writeAndDrawCurve(const SignalSettings& signal, int RangeCells) {
    std::array<float, 21> PlotDistance{};
    // Only the first element is 1 and the others are 0. The loop below leaves the point at
    // RangeCells + 1 at that 0: with a range of 3 cells it computes points 1 to 3 and writes 1 to
    // 4.
    std::array<float, 21> PlotSignal{1};
    static_assert(resource::kMaxSignalRange + 1 < PlotSignal.size());

    for (int k = 1; k <= RangeCells + 1; ++k) {
        PlotDistance[k] = static_cast<float>(k);
        if (k <= RangeCells) PlotSignal[k] = plottedSignal(signal, PlotDistance[k]);
        results().line(PlotDistance[k], PlotSignal[k]);
    }
    signalattenuation(PlotDistance, PlotSignal);
}

void writeSwitches(const SignalSettings& signal) {
    const auto answer = [](std::string_view question, std::int32_t setting) {
        results().line(question);
        results().line(isOn(setting) ? "Yes" : "No");
    };
    answer("Bilateral Contact On?", signal.ContactOn);
    results().line("Distance Signal Characteristics");
    answer("Currents On?", signal.CurrentsOn);
    answer("Bilateral Distance On?", signal.DistanceOn);
    answer("Random Walk On?", signal.RandomWalk);
    answer("Straight On?", signal.StraightOn);
}

}  // namespace

bool signaldecay() {
    kit::Dialog& dialog = kit::dialog(resource::kSignalDialog);
    if (!dialog.show()) return false;

    // A copy, so that a fault found below leaves the settings in mapblock untouched.
    const SignalSettings signal = readSettings(dialog, mapblock.signal);
    if (const auto fault = faultOf(signal)) {
        warnUser(std::string(*fault) + " The signal properties stay as they were.");
        return false;
    }
    mapblock.signal = signal;
    // Reads the settings from mapblock, so it must follow the assignment. The curve and the cell
    // count below use the tables that it fills in.
    neighborsize();

    writeFunction(signal);
    writeAndDrawCurve(signal, mapblock.tables.RangeCells);
    results().line("numcells = ", mapblock.tables.NumCells);
    writeSwitches(signal);
    return true;
}

}  // namespace quellborian
