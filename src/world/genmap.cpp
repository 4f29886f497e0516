/*
 * Makes the even, random and clumped 2-D maps. Each command collects its answers first, and then
 * hands generateFoodMap a callback that yields the amount for one cell. That shared function
 * replaces the current map, fills its cells, frames them and saves the result.
 */
#include "world/genmap.h"

#include "kit/window.h"
#include "resources/resource.h"
#include "world/mapblock.h"
#include "world/mapfile.h"
#include "world/prompts.h"

namespace quellborian {
namespace {

/// "Rows" is the extent along x.
std::optional<Cell<2>> askMapSize() {
    return askSize<2>(resource::kMapSizeDialog, {resource::kRowsField, resource::kColumnsField});
}

template <typename NextAmount>
void generateFoodMap(const Cell<2>& size, NextAmount nextAmount) {
    CurrentMap& map = mapblock.map;
    replaceFoodMap(map, size, "new map");
    // Cleared only after the replacement, so a Failure for lack of memory leaves the picture as it
    // was.
    kit::canvas().clear();
    // Last index fastest, which fixes the cell that each random draw goes to.
    forEachCell<Order::Record>(mapCells(map),
                               [&](Cell<2> cell) { map.FoodMap[cell] = nextAmount(); });
    finishFoodMap(map);
    saveNewMap();
}

}  // namespace

void evenfoodmap() {
    const auto size = askMapSize();
    if (!size) return;

    generateFoodMap(*size, [] { return 1.0F; });
}

void randomcontinuousfoodmap() {
    const auto size = askMapSize();
    if (!size) return;

    Random random = Random::fresh();
    generateFoodMap(*size, [&] { return random.uniform(); });
}

void randompatchmap() {
    const auto size = askMapSize();
    if (!size) return;
    const auto Cutoff = askCutoff();
    if (!Cutoff) return;

    Random random = Random::fresh();
    generateFoodMap(*size, [&] { return clumpedAmount(random, *Cutoff); });
}

}  // namespace quellborian
