// SPDX-License-Identifier: MIT
// Speed of the crystal model's work per control event: a whole cell rebuild
// (BuildCell, which ends with UpdateHklPlane) and a change of plane
// (SelectHklCorners then UpdateHklPlane).
#include "Crystal.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{

struct CellInputs {
    float a, b, c;
    float alfa, beta, gamma;
    float fi1, FI, fi2;
};

void SetCell(const CellInputs &cell)
{
    EdgeA = cell.a;
    EdgeB = cell.b;
    EdgeC = cell.c;
    AngleAlfa = cell.alfa;
    AngleBeta = cell.beta;
    AngleGamma = cell.gamma;
    EulerFi1 = cell.fi1;
    EulerFI = cell.FI;
    EulerFi2 = cell.fi2;
}

// One scroll-bar change: the whole cell and the selected plane ({111} 1).
void BM_BuildCell(benchmark::State &state, CellInputs cell)
{
    setStartValues();
    SetCell(cell);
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
BENCHMARK_CAPTURE(BM_BuildCell, start_cube, CellInputs{50, 50, 50, 90, 90, 90, 0, 0, 0});
BENCHMARK_CAPTURE(BM_BuildCell, angles_60_60_60_euler_30_45_60,
                  CellInputs{50, 50, 50, 60, 60, 60, 30, 45, 60});
BENCHMARK_CAPTURE(BM_BuildCell, edges_20_40_60_angles_20_20_160,
                  CellInputs{20, 40, 60, 20, 20, 160, 0, 0, 0});

// One change of the family or of the plane number, on the turned 60,60,60 cell.
void BM_SelectAndUpdatePlane(benchmark::State &state, int family, int number)
{
    setStartValues();
    SetCell({50, 50, 50, 60, 60, 60, 30, 45, 60});
    BuildCell(EulerFi1, EulerFI, EulerFi2);
    HklFamily = static_cast<std::int8_t>(family);
    HklNumber111 = HklNumber110 = HklNumber100 = static_cast<std::int8_t>(number);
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
    setStartValues();
    SetCell({50, 50, 50, 60, 60, 60, 30, 45, 60});
    BuildCell(EulerFi1, EulerFI, EulerFi2);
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
