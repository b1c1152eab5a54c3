// SPDX-License-Identifier: MIT
// Speed of the stereographic geometry that the pole figure draws with: one
// projected direction, one plane's trace, the whole nets, and the lattice facts
// of the selected pole.
#include "model/Crystal.h"
#include "model/Stereogram.h"

#include <benchmark/benchmark.h>

namespace
{

// The turned triclinic cell, whose poles lie nowhere in particular.
CellCorners TriclinicCell()
{
    return constructCell({30, 45, 60, 70, 100, 115}, 30, 45, 60);
}

void BM_ProjectDirection(benchmark::State &state, Net net, Vec3 v)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        Point2 p = projectDirection(net, v, 100);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK_CAPTURE(BM_ProjectDirection, wulff_upper, Net::EqualAngle, Vec3{57.7, 57.7, 57.7});
BENCHMARK_CAPTURE(BM_ProjectDirection, wulff_lower, Net::EqualAngle, Vec3{-35.4, 61.2, -70.7});
BENCHMARK_CAPTURE(BM_ProjectDirection, schmidt_upper, Net::EqualArea, Vec3{57.7, 57.7, 57.7});

// The trace of the (1 1 1) plane of the start cube, 361 points.
void BM_GreatCircleArc(benchmark::State &state, Net net)
{
    Vec3 n{57.7, 57.7, 57.7};
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        Polyline arc = greatCircleArc(net, n, 100, 361);
        benchmark::DoNotOptimize(arc.data());
    }
}
BENCHMARK_CAPTURE(BM_GreatCircleArc, wulff, Net::EqualAngle);
BENCHMARK_CAPTURE(BM_GreatCircleArc, schmidt, Net::EqualArea);

// The whole net: 179 lines of 91 points.
void BM_NetLines(benchmark::State &state, Net net)
{
    for (auto _ : state) {
        NetLines lines = netLines(net, 100);
        benchmark::DoNotOptimize(lines.major.data());
        benchmark::DoNotOptimize(lines.minor.data());
    }
}
BENCHMARK_CAPTURE(BM_NetLines, wulff, Net::EqualAngle);
BENCHMARK_CAPTURE(BM_NetLines, schmidt, Net::EqualArea);

// The indices of the selected pole ({110} 3 of the turned triclinic cell).
void BM_MillerIndices(benchmark::State &state)
{
    const CellCorners cell = TriclinicCell();
    const EdgeVectors edges = edgeVectors(cell);
    Vec3 pole = toVec3(familyPlanes(cell, 2)[2].pole);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pole);
        Indices i = millerIndices(pole, edges);
        benchmark::DoNotOptimize(i);
    }
}
BENCHMARK(BM_MillerIndices);

// The zone axis of {111} 1 and {110} 3 of the turned triclinic cell.
void BM_ZoneAxis(benchmark::State &state)
{
    const CellCorners cell = TriclinicCell();
    const EdgeVectors edges = edgeVectors(cell);
    Vec3 p = toVec3(familyPlanes(cell, 1)[0].pole), q = toVec3(familyPlanes(cell, 2)[2].pole);
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(q);
        Indices axis = zoneAxis(p, q, edges);
        benchmark::DoNotOptimize(axis);
    }
}
BENCHMARK(BM_ZoneAxis);

// Every plane of {110}: what the figure recomputes after a change of the cell.
void BM_FamilyPlanes110(benchmark::State &state)
{
    const CellCorners cell = TriclinicCell();
    for (auto _ : state) {
        std::vector<PlaneGeometry> planes = familyPlanes(cell, 2);
        benchmark::DoNotOptimize(planes.data());
    }
}
BENCHMARK(BM_FamilyPlanes110);

} // namespace

BENCHMARK_MAIN();
