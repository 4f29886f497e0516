#include "forage/foodfinder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "forage/neighbor.h"
#include "forage/neighborfood.h"
#include "records/results.h"
#include "views/track.h"
#include "world/mapblock.h"
#include "world/random.h"

namespace quellborian {
namespace {

// Straight behind is not 0, but so light that a frame cell there does not end the run.
constexpr std::array kWeightByTurn{1.0F, 0.5F, 0.25F, 0.125F, 0.006F, 0.125F, 0.25F, 0.5F};

/// Multiplies a 3 by 3 block by weights that favour the cells ahead, and by 0 at its centre.
void weightByHeading(Grid<float, 2>& block, Heading Orientation, SensingArrays& sensing) {
    for (const CompassPoint& point : Dir) {
        const int k = number(point.heading);
        sensing.HeadingWeight(k) = sensing.DirWeight((k - number(Orientation) + 8) % 8 + 1);
        sensing.WeightGrid[point.step] = sensing.HeadingWeight(k);
    }
    sensing.WeightGrid(0, 0) = 0;
    forEachCell(kBlock<2>, [&](Cell<2> offset) { block[offset] *= sensing.WeightGrid[offset]; });
}

/// The cells and headings with which steps have begun since the map last changed. Sensing is
/// deterministic, so a forager that begins a step as it began one of those would circle for ever.
class Visits {
public:
    /// False if this beginning has been noted before.
    bool note(std::size_t placeInMap, Heading heading) {
        return seen_.insert(placeInMap * Dir.size() + number(heading)).second;
    }

    void forget() {
        // Not clear(), whose cost is that of the largest the set has ever been.
        if (!seen_.empty()) seen_ = Set();
    }

private:
    using Set = std::unordered_set<std::size_t>;
    Set seen_;
};

/// One run. Each kind of step gives false if it ends the run instead of being completed.
class Run {
public:
    void walk() {
        Orientation = Heading{random.below(8) + 1};
        out.line("Beginning Orientation=", name(Orientation));

        std::int64_t StepCount = 1;  // One more than the steps completed; studies rely on it.
        while (step()) {
            ++StepCount;
            track.extendTo({PosX, PosY});
        }
        out.line("Total Steps = ", StepCount, " Total Ingested = ", total());
        track.finish();
    }

private:
    bool step() {
        if (isOn(signal.StraightOn)) return straightStep();
        if (isOn(signal.RandomWalk)) return randomStep();
        return sensingStep();
    }

    bool straightStep() {
        if (!moveBlindly(stepOf(Heading::S))) return false;
        out.line(total());
        return true;
    }

    bool randomStep() {
        out.line("Walking!", PosX, PosY, total());
        const int dx = random.step();
        const int dy = random.step();
        return moveBlindly({dx, dy});
    }

    bool sensingStep() {
        forEachCell(kBlock<2>, [&](Cell<2> offset) {
            Touch[offset] = FoodMap(PosX + offset[0], PosY + offset[1]);
        });
        if (isOn(signal.ContactOn)) weightByHeading(Touch, Orientation, sensing);

        if (Touch.smallest() <= -1) return false;
        if (Touch.largest() <= 0) return smellStep();
        moveToLargest("Contact!", Touch);
        return true;
    }

    bool smellStep() {
        // A contact step always changes the map, so only a smell step can be a repetition.
        if (!visits.note(FoodMap.placeOf({PosX, PosY}), Orientation)) {
            out.line("Trapped!", PosX, PosY);
            return false;
        }
        neighborfood();
        eat();  // Only the start cell can still hold anything.

        Grid<float, 2>& Smell = sensing.Smell;
        if (Smell.smallest() < 0) return false;
        if (Smell.largest() == 0) {
            out.line(PosX, PosY, total());
            move(stepOf(Orientation));
            eat();
            return true;
        }
        if (isOn(signal.DistanceOn)) weightByHeading(Smell, Orientation, sensing);
        moveToLargest("Smell!", Smell);
        return true;
    }

    bool moveBlindly(const Cell<2>& offset) {
        move(offset);
        if (FoodMap(PosX, PosY) < 0) return false;
        eat();
        return true;
    }

    void moveToLargest(std::string_view sense, const Grid<float, 2>& block) {
        out.line(sense, PosX, PosY, "Orientation = ", name(Orientation), total());
        const Cell<2> offset = block.firstLargest();
        move(offset);
        eat();
        Orientation = headingAfter(offset, Orientation);
    }

    void move(const Cell<2>& offset) {
        PosX += offset[0];
        PosY += offset[1];
    }

    void eat() {
        float& food = FoodMap(PosX, PosY);
        if (food != 0) visits.forget();
        TotalIngested += double{food};
        food = 0;
    }

    [[nodiscard]] float total() const { return static_cast<float>(TotalIngested); }

    Grid<float, 2>& FoodMap = mapblock.map.FoodMap;
    const SignalSettings& signal = mapblock.signal;
    SensingArrays& sensing = mapblock.sensing;
    std::int32_t& PosX = mapblock.forager.PosX;
    std::int32_t& PosY = mapblock.forager.PosY;
    Heading& Orientation = mapblock.forager.Orientation;
    RecordWriter& out = results();

    Track track{{PosX, PosY}};
    Random random = Random::fresh();
    Visits visits;
    Grid<float, 2> Touch{kBlock<2>};
    double TotalIngested = 0;
};

}  // namespace

void foodfinder() {
    // The signal may have been set before there was a map to build its table for.
    if (!mapblock.tables.DecayFunction) {
        neighborsize();
        neighbor();
    }
    std::copy(kWeightByTurn.begin(), kWeightByTurn.end(),
              mapblock.sensing.DirWeight.values().begin());
    Run().walk();
}

}  // namespace quellborian
