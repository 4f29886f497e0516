#pragma once

#include <array>
#include <cstdint>

namespace quellborian::kit {

/// A number of the palette.
using Colour = std::uint8_t;

/// 0xFFRRGGBB.
using Pixel = std::uint32_t;

inline constexpr Colour kWhite = 0;
inline constexpr Colour kBlack = 223;

constexpr Pixel rgb(int red, int green, int blue) {
    return 0xFF000000U | static_cast<Pixel>(red << 16 | green << 8 | blue);
}

/// Sixteen ramps of sixteen steps: a light grey; red, yellow, green, cyan, blue and magenta, each
/// bright and then dark; and three more greys.
inline constexpr std::array<Pixel, 256> kPalette = [] {
    struct Ramp {
        int red, green, blue;  // 1 where the component takes part
        int start, step;
    };
    constexpr std::array<Ramp, 16> kRamps{{
        {1, 1, 1, 255, -4},
        {1, 0, 0, 195, 4},
        {1, 0, 0, 131, 4},
        {1, 1, 0, 195, 4},
        {1, 1, 0, 131, 4},
        {0, 1, 0, 195, 4},
        {0, 1, 0, 131, 4},
        {0, 1, 1, 195, 4},
        {0, 1, 1, 131, 4},
        {0, 0, 1, 195, 4},
        {0, 0, 1, 131, 4},
        {1, 0, 1, 195, 4},
        {1, 0, 1, 131, 4},
        {1, 1, 1, 60, -4},
        {1, 1, 1, 124, -4},
        {1, 1, 1, 191, -4},
    }};

    std::array<Pixel, 256> palette{};
    for (int number = 0; number < 256; ++number) {
        const Ramp& ramp = kRamps[number / 16];
        const int level = ramp.start + ramp.step * (number % 16);
        palette[number] = rgb(ramp.red * level, ramp.green * level, ramp.blue * level);
    }
    return palette;
}();

}  // namespace quellborian::kit
