// SPDX-License-Identifier: MIT
// Numbers in [0, 1) from a seed, the same on every platform (SplitMix64), for
// the tests' and the benchmarks' random cases. Plain C++.
#pragma once

#include <cstdint>

class Sequence
{
public:
    explicit Sequence(std::uint64_t seed) : state(seed) {}
    double next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return double((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state;
};
