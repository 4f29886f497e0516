/*
 * Asks for a volume's size, its fill and, for clumps, a cutoff, and only then replaces the current
 * volume. The amounts are generated first, and the colour numbers are derived from them. The
 * cutaway and the frame are set last, before the volume is saved.
 */
#include "world/foodvolume.h"

#include "kit/dialog.h"
#include "resources/resource.h"
#include "world/genmap.h"
#include "world/mapblock.h"
#include "world/mapfile.h"
#include "world/prompts.h"
#include "world/random.h"

namespace quellborian {
namespace {

/// Numbered as the list of the "Volume Fills" dialog.
enum class Fill { Continuous = 1, Gradient, Clumped, ClumpedGradient };

/// With a `Cutoff` the food is clumped; a gradient makes it grow from 0 in the first layer.
void fillVolume(CurrentMap& map, std::optional<float> Cutoff, bool gradient) {
    Random random = Random::fresh();
    const double perLayer = 1.0 / map.SizeZ;
    forEachCell<Order::Record>(volumeCells(map), [&](Cell<3> cell) {
        const float amount = Cutoff ? clumpedAmount(random, *Cutoff) : random.uniform();
        // Layer 1 gets 0, and the deepest layer a little less than its full amount: with 10
        // layers, an amount of 0.5 in layer 10 becomes 9 * 0.5 * 0.1 = 0.45.
        map.FoodVolume[cell] =
            gradient ? static_cast<float>((cell[2] - 1) * double{amount} * perLayer) : amount;
    });
}

void colourGeneratedVolume(CurrentMap& map) {
    forEachCell(volumeCells(map), [&](Cell<3> cell) {
        map.ICOLR[cell] = static_cast<std::int32_t>(255.0 * double{map.FoodVolume[cell]});
    });
}

}  // namespace

void genfoodvolume() {
    using namespace resource;
    const auto size = askSize<3>(kVolumeDialog, {kVolumeXField, kVolumeYField, kVolumeDepthField});
    if (!size) return;
    const Fill FillType{kit::dialog(kVolumeDialog).integer(kFillTypeList)};

    std::optional<float> Cutoff;
    if (FillType == Fill::Clumped || FillType == Fill::ClumpedGradient) {
        Cutoff = askCutoff();
        if (!Cutoff) return;
    }

    CurrentMap& map = mapblock.map;
    replaceFoodVolume(map, *size, "new volume");
    fillVolume(map, Cutoff, FillType == Fill::Gradient || FillType == Fill::ClumpedGradient);
    colourGeneratedVolume(map);
    // Must follow the colouring, which numbers every cell and would otherwise bring the cut-out
    // octant back into the drawing.
    finishFoodVolume(map);
    saveNewMap();
}

}  // namespace quellborian
