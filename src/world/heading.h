#pragma once

#include <array>
#include <string_view>

#include "world/grid.h"

namespace quellborian {

enum class Heading { N = 1, NE, E, SE, S, SW, W, NW };

struct CompassPoint {
    Heading heading;
    std::string_view name;  ///< Always two characters, as the results file shows it.
    Cell<2> step;
};

inline constexpr std::array<CompassPoint, 8> Dir{{
    {Heading::N, "N ", {0, 1}},
    {Heading::NE, "NE", {1, 1}},
    {Heading::E, "E ", {1, 0}},
    {Heading::SE, "SE", {1, -1}},
    {Heading::S, "S ", {0, -1}},
    {Heading::SW, "SW", {-1, -1}},
    {Heading::W, "W ", {-1, 0}},
    {Heading::NW, "NW", {-1, 1}},
}};

/// 1 for north, and on clockwise to 8.
constexpr int number(Heading heading) {
    return static_cast<int>(heading);
}

constexpr std::string_view name(Heading heading) {
    return Dir[number(heading) - 1].name;
}

constexpr Cell<2> stepOf(Heading heading) {
    return Dir[number(heading) - 1].step;
}

/// The heading after a move by `step`; a move that stays on the cell keeps the heading `before`.
constexpr Heading headingAfter(const Cell<2>& step, Heading before) {
    for (const CompassPoint& point : Dir) {
        if (point.step[0] == step[0] && point.step[1] == step[1]) return point.heading;
    }
    return before;
}

}  // namespace quellborian
