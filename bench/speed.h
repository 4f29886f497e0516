#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace quellborian {

/// A piece of the program, and a plain way to do the same work.
struct Comparison {
    std::string name;
    void (*prepare)();
    void (*program)(benchmark::State&);
    void (*baseline)(benchmark::State&);
    double target;  ///< The least ratio of the baseline's time to the program's.
};

const std::vector<Comparison>& comparisons();

}  // namespace quellborian
