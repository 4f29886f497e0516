#include "world/random.h"

#include <chrono>
#include <random>

namespace quellborian {
namespace {

std::optional<std::uint64_t> fixedSeed;

/// SplitMix64's mixing: the engine only multiplies, so near seeds would give related numbers.
std::uint64_t scrambled(std::uint64_t seed) {
    seed += 0x9E3779B97F4A7C15U;
    seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9U;
    seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBU;
    return seed ^ (seed >> 31);
}

/// The clock alone would be the same for two processes started together.
std::uint64_t firstSeedOfProcess() {
    std::random_device device;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return std::uniform_int_distribution<std::uint64_t>()(device) ^ static_cast<std::uint64_t>(now);
}

}  // namespace

Random Random::fresh() {
    static std::uint64_t nextSeed = firstSeedOfProcess();
    return Random(fixedSeed.value_or(nextSeed++));
}

void Random::fixSeed(std::optional<std::uint64_t> seed) {
    fixedSeed = seed;
}

Random::Random(std::uint64_t seed) : engine_(scrambled(seed)) {}

}  // namespace quellborian
