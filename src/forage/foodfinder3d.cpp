#include "forage/foodfinder3d.h"

#include <algorithm>

#include "forage/neighborfood.h"
#include "records/results.h"
#include "views/volume.h"
#include "world/mapblock.h"
#include "world/random.h"

namespace quellborian {
namespace {

/// Above and below the volume everything feels empty: only the frame at its sides is sensed.
void touch(Grid<float, 3>& Touch3, const CurrentMap& map, const ForagerState& forager) {
    forEachCell(kBlock<3>, [&](Cell<3> offset) {
        const int x = forager.PosX + offset[0];
        const int y = forager.PosY + offset[1];
        const int z = forager.PosZ + offset[2];
        Touch3[offset] = z >= 1 && z <= map.SizeZ ? map.FoodVolume(x, y, z) : 0;
    });
}

Cell<3> chooseStep(const Grid<float, 3>& Touch3, Random& random) {
    if (Touch3.largest() > 0) return Touch3.firstLargest();
    neighborfood3d();
    return {random.step(), random.step(), random.step()};  // Braces draw from left to right.
}

/// The forager may enter the top and bottom of the frame, but not pass them.
void move(ForagerState& forager, const Cell<3>& step, int SizeZ) {
    forager.PosX += step[0];
    forager.PosY += step[1];
    forager.PosZ = std::clamp(forager.PosZ + step[2], 0, SizeZ + 1);
}

void eatAndRecord(CurrentMap& map, const ForagerState& forager, StoredPath& path) {
    path.PathX.push_back(forager.PosX);
    path.PathY.push_back(forager.PosY);
    path.PathZ.push_back(forager.PosZ);
    map.FoodVolume(forager.PosX, forager.PosY, forager.PosZ) = 0;
    results().line(path.PathLength, forager.PosX, forager.PosY, forager.PosZ);
    ++path.PathLength;
}

}  // namespace

void foodfinder3d() {
    CurrentMap& map = mapblock.map;
    ForagerState& forager = mapblock.forager;
    Random random = Random::fresh();
    Grid<float, 3> Touch3(kBlock<3>);
    mapblock.path = {};
    mapblock.path.PathLength = 1;

    for (;;) {
        eatAndRecord(map, forager, mapblock.path);
        touch(Touch3, map, forager);
        if (Touch3.smallest() <= -1) break;
        move(forager, chooseStep(Touch3, random), map.SizeZ);
    }
    pathmap3d();
}

}  // namespace quellborian
