/*
 * Plays runs through volumes, one led by food and one by chance, and compares the lines written
 * and the path kept in `mapblock` with expected ones. The food-led run is worked out by hand. The
 * random one is simulated beside the program with a second generator of the same seed, so both
 * must draw in the same order.
 */
#include "program.h"
#include "world/random.h"

namespace quellborian {
namespace {

class Run3d : public Program {};

TEST_F(Run3d, ContactTakesTheFirstOfTheFullestCellsUntilTheSideFrameIsSensed) {
    import <3>({5, 5, 5}, {{{3, 3, 3}, 9}, {{4, 2, 2}, 2}, {{2, 3, 2}, 2}, {{3, 3, 4}, 1}, {
                               {5, 2, 1},
                               1
                           }});
    const auto colours = valuesOf(map.ICOLR, volumeCells(map));

    // (4, 2, 2) and (2, 3, 2) both hold 2; the one with the lower y comes first although its x is
    // higher. The 9 in the start cell does not keep the forager there, but it is eaten.
    EXPECT_THAT(runFrom<3>({3, 3, 3}), ElementsAre(" 1 3 3 3", " 2 4 2 2", " 3 5 2 1"));
    EXPECT_THAT(mapblock.path.PathX, ElementsAre(3, 4, 5));
    EXPECT_EQ(map.FoodVolume(3, 3, 3) + map.FoodVolume(4, 2, 2) + map.FoodVolume(5, 2, 1), 0);
    EXPECT_EQ(valuesOf(map.ICOLR, volumeCells(map)), colours);

    EXPECT_THAT(runFrom<3>({1, 3, 3}), ElementsAre(" 1 1 3 3"));
    EXPECT_EQ(mapblock.path.PathLength, 2);
}

TEST_F(Run3d, ALongRandomWalkIsHeldWithinTheFrameLayersAndKeptWhole) {
    import <3>({500, 500, 1});
    Random::fixSeed(3);
    Random draws(3);

    Lines expected;
    for (Cell<3> cell{250, 250, 1};;) {
        auto& [x, y, z] = cell;
        expected.push_back(' ' + std::to_string(expected.size() + 1) + ' ' + std::to_string(x) +
                           ' ' + std::to_string(y) + ' ' + std::to_string(z));
        if (std::min(x, y) == 1 || std::max(x, y) == 500) break;
        // All three indices take a draw, z included, even when the clamp then undoes its move.
        // Skipping that draw would shift all later steps.
        for (int& index : cell) index += static_cast<int>(3 * double{draws.uniform()}) - 1;
        z = std::clamp(z, 0, 2);
    }
    ASSERT_GT(expected.size(), 10'000);
    EXPECT_EQ(runFrom<3>({250, 250, 1}), expected);
    EXPECT_EQ(mapblock.path.PathZ.size(), expected.size());
}

}  // namespace
}  // namespace quellborian
