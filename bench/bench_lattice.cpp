// SPDX-License-Identifier: MIT
// Families of planes under the 32 point groups: closing the groups' generators,
// the {123} family of every group, and the families of a cubic standard
// projection up to indices 3 under m-3m. Times in microseconds.
#include "model/PointGroup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// Every group in its standard setting (unique axis b; hexagonal axes).
std::vector<std::vector<SymmetryMatrix>> allGroups()
{
    std::vector<std::vector<SymmetryMatrix>> groups;
    for (PointGroup group : PointGroups)
        groups.push_back(operations(group, settings(group).front()));
    return groups;
}

// The operations of all 32 groups in every setting each has (43 in all).
void generateAllGroups(benchmark::State &state)
{
    for (auto _ : state) {
        for (PointGroup group : PointGroups) {
            for (Setting setting : settings(group))
                benchmark::DoNotOptimize(operations(group, setting));
        }
    }
}
BENCHMARK(generateAllGroups)->Unit(benchmark::kMicrosecond);

// The {123} family of all 32 groups, their operations given.
void family123AllGroups(benchmark::State &state)
{
    const std::vector<std::vector<SymmetryMatrix>> groups = allGroups();
    std::size_t planes = 0;
    for (auto _ : state) {
        planes = 0;
        for (const std::vector<SymmetryMatrix> &ops : groups) {
            const std::vector<Indices> family = planeFamily({1, 2, 3}, ops);
            planes += family.size();
            benchmark::DoNotOptimize(family.data());
        }
    }
    state.counters["planes"] = double(planes);
}
BENCHMARK(family123AllGroups)->Unit(benchmark::kMicrosecond);

// The same with each group generated first, as for a group chosen afresh.
void family123AllGroupsGenerated(benchmark::State &state)
{
    for (auto _ : state) {
        for (PointGroup group : PointGroups) {
            const std::vector<Indices> family =
                planeFamily({1, 2, 3}, operations(group, settings(group).front()));
            benchmark::DoNotOptimize(family.data());
        }
    }
}
BENCHMARK(family123AllGroupsGenerated)->Unit(benchmark::kMicrosecond);

// The {123} family of one group, generated first; the group by its position in the list.
void family123OfGroup(benchmark::State &state)
{
    const PointGroup group = PointGroups[std::size_t(state.range(0))];
    state.SetLabel(std::string(pointGroupSymbol(group)));
    for (auto _ : state) {
        const std::vector<Indices> family =
            planeFamily({1, 2, 3}, operations(group, settings(group).front()));
        benchmark::DoNotOptimize(family.data());
    }
}
BENCHMARK(family123OfGroup)->DenseRange(0, 31)->Unit(benchmark::kMicrosecond);

// Every {h k l} with 0 <= h, k, l <= 3, not all 0, under m-3m: the poles of a
// cubic standard projection.
void cubicStandardProjection(benchmark::State &state)
{
    const std::vector<SymmetryMatrix> ops = operations(PointGroup::Oh, Setting::Standard);
    std::size_t planes = 0;
    for (auto _ : state) {
        planes = 0;
        for (int h = 0; h <= 3; ++h) {
            for (int k = 0; k <= 3; ++k) {
                for (int l = 0; l <= 3; ++l) {
                    if (h == 0 && k == 0 && l == 0)
                        continue;
                    const std::vector<Indices> family = planeFamily({h, k, l}, ops);
                    planes += family.size();
                    benchmark::DoNotOptimize(family.data());
                }
            }
        }
    }
    state.counters["planes"] = double(planes);
}
BENCHMARK(cubicStandardProjection)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
