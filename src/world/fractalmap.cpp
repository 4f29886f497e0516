/*
 * Builds a square fractal map by midpoint displacement and stretches it to the range 0 to 1. Once
 * the dialog is answered, the current map is replaced by a grid on which Relief halves the spacing
 * of the known points stage by stage, each stage reading the heights of the one before. If there
 * is a cutoff, it then empties the low cells. The frame comes last, because the stretching and the
 * cutoff write over the whole grid, its border included.
 */
#include "world/fractalmap.h"

#include <cmath>

#include "kit/dialog.h"
#include "kit/progress.h"
#include "kit/window.h"
#include "resources/dialogs.h"
#include "resources/resource.h"
#include "world/mapblock.h"
#include "world/mapfile.h"
#include "world/prompts.h"
#include "world/random.h"

namespace quellborian {
namespace {

struct FractalParameters {
    float HValue;  ///< 0 for the roughest relief, 1 for the smoothest.
    int GridSize;
    std::optional<float> Cutoff;  ///< For a clumped map.
};

std::optional<FractalParameters> askParameters(Fractal FractalType) {
    kit::Dialog& dialog = kit::dialog(resource::kFractalDialog);
    if (!dialog.show()) return std::nullopt;

    FractalParameters parameters{dialog.real(resource::kHValueField),
                                 dialog.integer(resource::kGridSizeField), std::nullopt};
    if (parameters.HValue == kit::kUnsetReal) {
        warnUser("The H value must be a number from 0 to 1. No map was made.");
        return std::nullopt;
    }
    if (parameters.GridSize < 1) {
        warnUser("The size must be a whole number from 1 to 2147483647. No map was made.");
        return std::nullopt;
    }
    if (FractalType == Fractal::Clumped) {
        parameters.Cutoff = askCutoff();
        if (!parameters.Cutoff) return std::nullopt;
    }
    return parameters;
}

/// log2(GridSize + 1), truncated, from logarithms that are first rounded to floats.
int stageCount(int GridSize) {
    const auto roundedLog = [](double x) { return double{static_cast<float>(std::log(x))}; };
    // Adding 1.0, not 1, keeps the largest int from overflowing. A size of 100 gives log2(101) =
    // 6.66, so 6 stages, and the last one works with a StepSize of 3.
    return static_cast<int>(roundedLog(GridSize + 1.0) / roundedLog(2.0));
}

/// Builds the relief on the points 0..N by 0..N of a grid, one stage at a time. The order of the
/// steps and of their loops is the order of the random draws.
class Relief {
public:
    Relief(Grid<float, 2>& grid, int GridSize, float HValue)
        : X(grid),
          N(GridSize),
          shrink(std::pow(0.5, 0.5 * double{HValue})),
          StepSize(GridSize),
          HalfStep(GridSize / 2) {
        for (const Cell<2> corner : {Cell<2>{0, 0}, {0, N}, {N, 0}, {N, N}}) {
            X[corner] = gauss(0, Sigma);
        }
    }

    /// Halves the spacing of the points that are known.
    void subdivide() {
        shrinkDelta();
        diamondStep();
        displace(0, N);

        shrinkDelta();
        edgeStep();
        // These two calls fill the midpoints of the inner sides, first of those along x and then
        // of those along y. Each lies between two known points and two centres from diamondStep.
        squareStep(HalfStep, StepSize);
        squareStep(StepSize, HalfStep);
        // The older points and the new centres get a further random addition; the side midpoints
        // got theirs as they were set.
        displace(0, N);
        displace(HalfStep, N - HalfStep);

        // The stage count ends the work before a stage could start with a StepSize of 0, at which
        // the loops would never advance.
        StepSize /= 2;
        HalfStep /= 2;
    }

private:
    static constexpr float Sigma = 1;

    /// Twelve uniform draws, less 6, have mean 0 and variance 1.
    float gauss(float mean, float sd) {
        return static_cast<float>((random.sumOfUniforms(12) - 6) * double{sd} + double{mean});
    }

    float displaced(double value) {
        return static_cast<float>(value + double{gauss(0, Sigma)} * double{Delta});
    }

    float f3(float a, float b, float c) {
        return displaced((double{a} + double{b} + double{c}) * double{0.33333334F});
    }

    float f4(float a, float b, float c, float e) {
        return displaced((double{a} + double{b} + double{c} + double{e}) * 0.25);
    }

    // Runs twice a stage, so each stage multiplies Delta by 0.5 to the power of HValue: it halves
    // for 1 and stays the same for 0.
    void shrinkDelta() { Delta = static_cast<float>(double{Delta} * shrink); }

    /// Every StepSize-th point from (`firstX`, `firstY`) up to `last`, y fastest.
    template <typename Visit>
    void forEachPoint(int firstX, int firstY, int last, Visit visit) const {
        for (int x = firstX; x <= last; x += StepSize) {
            for (int y = firstY; y <= last; y += StepSize) visit(x, y);
        }
    }

    // Sets the centre of each square from its four corners, which lie HalfStep away on both axes.
    void diamondStep() {
        const int d = HalfStep;
        forEachPoint(d, d, N - d, [&](int x, int y) {
            X(x, y) = f4(X(x + d, y + d), X(x + d, y - d), X(x - d, y + d), X(x - d, y - d));
        });
    }

    /// The far edges copy the near ones.
    void edgeStep() {
        const int d = HalfStep;
        // An edge point has only three neighbours within the grid; the third is a centre that
        // diamondStep has set.
        for (int x = d; x <= N - d; x += StepSize) {
            X(x, 0) = f3(X(x + d, 0), X(x - d, 0), X(x, d));
            X(0, x) = f3(X(0, x + d), X(0, x - d), X(d, x));
            X(x, N) = X(x, 0);
            X(N, x) = X(0, x);
        }
    }

    void squareStep(int firstX, int firstY) {
        const int d = HalfStep;
        forEachPoint(firstX, firstY, N - d, [&](int x, int y) {
            X(x, y) = f4(X(x, y + d), X(x, y - d), X(x + d, y), X(x - d, y));
        });
    }

    void displace(int first, int last) {
        forEachPoint(first, first, last,
                     [&](int x, int y) { X(x, y) = displaced(double{X(x, y)}); });
    }

    Grid<float, 2>& X;
    const int N;
    const double shrink;
    Random random = Random::fresh();
    float Delta = 1;
    int StepSize;
    int HalfStep;
};

void replaceMapByRelief(CurrentMap& map, const FractalParameters& parameters) {
    const int N = parameters.GridSize;
    const int MaxLevel = stageCount(N);
    kit::ProgressDialog progress(resource::dialogTemplate(resource::kProgressDialog), MaxLevel);
    // The relief needs index 0, which lies outside a map's cells of 1 to N; finishFoodMap later
    // turns it into frame.
    replaceFoodMap(map, {N, N}, "new fractal map", -1);  // Seconds, for a large one.
    Relief relief(map.FoodMap, N, parameters.HValue);
    for (int stage = 1; stage <= MaxLevel; ++stage) {
        relief.subdivide();
        progress.advanceTo(stage);
    }
}

/// Stretches the values of `points` to span 0 to 1.
void normalise(Grid<float, 2>& grid, const Box<2>& points) {
    ValueRange range;
    // Row and column 0 count too, though the frame covers them later, so the cells that remain may
    // not reach 0 or 1.
    forEachCell(points, [&](Cell<2> point) { range.include(grid[point]); });
    const auto [ReliefMin, ReliefMax] = range;

    const double scale = 1 / (double{ReliefMax} - double{ReliefMin});
    for (float& value : grid.values()) {
        value = static_cast<float>((double{value} - double{ReliefMin}) * scale);
    }
}

// Here the cutoff is a height, not a share of the cells: with 0.3, a height of 0.3 becomes 0, and
// 0.31 stays 0.31.
void clump(Grid<float, 2>& grid, float Cutoff) {
    for (float& value : grid.values()) value = value <= Cutoff ? 0.0F : value;
}

}  // namespace

void fractalmap() {
    CurrentMap& map = mapblock.map;
    const auto parameters = askParameters(map.FractalType);
    if (!parameters) return;

    kit::canvas().clear();
    replaceMapByRelief(map, *parameters);
    normalise(map.FoodMap, Box<2>::cube(0, parameters->GridSize));
    if (parameters->Cutoff) clump(map.FoodMap, *parameters->Cutoff);
    finishFoodMap(map);
    saveNewMap();
}

}  // namespace quellborian
