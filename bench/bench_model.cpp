// SPDX-License-Identifier: MIT
// Speed of the crystal model's work per control event: a change through the
// crystal's owner (what a handler costs: the crystal computed, the model's
// variables written, the change told), the designed and the exact cell, a whole
// cell rebuild (BuildCell, which ends with UpdateHklPlane) and a change of plane
// (SelectHklCorners then UpdateHklPlane).
#include "ModelSetUp.h"
#include "ui/CrystalModel.h"

#include <benchmark/benchmark.h>

namespace
{

using modeltest::buildCell;
using modeltest::Cell;
using modeltest::selectPlane;

// The turned cell of the plane benchmarks: angles 60, 60, 60, Euler angles 30, 45, 60.
const Cell Turned{50, 50, 50, 60, 60, 60, 30, 45, 60};

// One scroll-bar change as the handlers make it: through the owner, to one of
// two cells in turn, with a listener on its change signal.
void BM_OwnerCellChange(benchmark::State &state, Construction construction)
{
    CrystalModel model;
    model.setConstruction(construction);
    int received = 0;
    QObject::connect(&model, &CrystalModel::changed, [&received](const Crystal &) { ++received; });
    const CellParameters cells[2] = {{50, 50, 50, 60, 60, 60}, {50, 50, 51, 60, 60, 60}};
    int k = 0;
    for (auto _ : state) {
        model.setCell(cells[k ^= 1]);
        benchmark::DoNotOptimize(model.crystal().plane);
    }
    benchmark::DoNotOptimize(received);
}
BENCHMARK_CAPTURE(BM_OwnerCellChange, designed, Construction::Designed);
BENCHMARK_CAPTURE(BM_OwnerCellChange, exact, Construction::Exact);

// The crystal alone for its inputs: the plain functions the owner calls.
void BM_ComputeCrystal(benchmark::State &state, Construction construction)
{
    CrystalInputs in;
    in.cell = {50, 50, 50, 60, 60, 60};
    in.euler = {30, 45, 60};
    in.construction = construction;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        Crystal crystal = computeCrystal(in);
        benchmark::DoNotOptimize(crystal);
    }
}
BENCHMARK_CAPTURE(BM_ComputeCrystal, designed, Construction::Designed);
BENCHMARK_CAPTURE(BM_ComputeCrystal, exact, Construction::Exact);

// One scroll-bar change: the whole cell and the selected plane ({111} 1).
void BM_BuildCell(benchmark::State &state, Cell cell)
{
    modeltest::startFresh();
    buildCell(cell);
    for (auto _ : state) {
        double phi1 = EulerFi1, Phi = EulerFI, phi2 = EulerFi2;
        benchmark::DoNotOptimize(phi1);
        benchmark::DoNotOptimize(Phi);
        benchmark::DoNotOptimize(phi2);
        BuildCell(phi1, Phi, phi2);
        benchmark::DoNotOptimize(CellVertex);
        benchmark::DoNotOptimize(PoleProjection);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_BuildCell, start_cube, Cell{50, 50, 50, 90, 90, 90, 0, 0, 0});
BENCHMARK_CAPTURE(BM_BuildCell, angles_60_60_60_euler_30_45_60, Turned);
BENCHMARK_CAPTURE(BM_BuildCell, edges_20_40_60_angles_20_20_160,
                  Cell{20, 40, 60, 20, 20, 160, 0, 0, 0});

// One change of the family or of the plane number, on the turned 60,60,60 cell.
void BM_SelectAndUpdatePlane(benchmark::State &state, int family, int number)
{
    modeltest::startFresh();
    buildCell(Turned);
    selectPlane(family, number);
    for (auto _ : state) {
        SelectHklCorners();
        UpdateHklPlane();
        benchmark::DoNotOptimize(HklCorner);
        benchmark::DoNotOptimize(Pole);
        benchmark::DoNotOptimize(PoleProjection);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_SelectAndUpdatePlane, plane_111_1, 1, 1);
BENCHMARK_CAPTURE(BM_SelectAndUpdatePlane, plane_110_3, 2, 3);
BENCHMARK_CAPTURE(BM_SelectAndUpdatePlane, plane_100_5, 3, 5);

// The parts: the plane update alone and one turn about an axis.
void BM_UpdateHklPlane(benchmark::State &state)
{
    modeltest::startFresh();
    buildCell(Turned);
    for (auto _ : state) {
        UpdateHklPlane();
        benchmark::DoNotOptimize(Pole);
        benchmark::DoNotOptimize(PoleProjection);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateHklPlane);

void BM_RotateAbout(benchmark::State &state)
{
    TVertex centre{0, 0, 50}, point{50, 20, 50};
    double angle = -15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(centre);
        benchmark::DoNotOptimize(point);
        benchmark::DoNotOptimize(angle);
        TVertex turned = RotateAbout(centre, point, 'Y', angle);
        benchmark::DoNotOptimize(turned);
    }
}
BENCHMARK(BM_RotateAbout);

} // namespace

BENCHMARK_MAIN();
