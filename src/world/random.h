#pragma once

#include <cstdint>
#include <optional>

#include <pcg_random.hpp>

namespace quellborian {

/// Uniform random numbers for one map or one run.
class Random {
public:
    /// Seeded differently from every other, however close in time and in whichever process.
    static Random fresh();

    /// For tests: until it is called with nothing, fresh() gives Random(*seed).
    static void fixSeed(std::optional<std::uint64_t> seed);

    explicit Random(std::uint64_t seed);

    /// In [0, 1): a multiple of 2^-24, so exact as a float.
    float uniform() { return static_cast<float>(nextBits() * kUnit); }

    /// The exact sum of the next `count` values of uniform(), at most 256.
    double sumOfUniforms(int count) {
        std::uint32_t sum = 0;
        for (int n = 0; n < count; ++n) sum += nextBits();
        return sum * kUnit;
    }

    /// 0 to `count` - 1, from one value of uniform().
    int below(int count) { return static_cast<int>(count * double{uniform()}); }

    /// -1, 0 or +1, from one value of uniform().
    int step() { return below(3) - 1; }

private:
    static constexpr double kUnit = 0x1p-24;

    std::uint32_t nextBits() { return engine_() >> 8; }

    pcg32_fast engine_;
};

}  // namespace quellborian
