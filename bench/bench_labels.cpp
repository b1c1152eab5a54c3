// SPDX-License-Identifier: MIT
// Speed of the placement of the pole figure's labels on an 800 x 800 figure
// (primitive circle of radius 370 pixels, labels of about 40 x 15 pixels): marks
// spread like poles (directions uniform over the upper hemisphere at their
// equal-angle places, one in five a ring), and the poles of a cubic crystal's
// planes with indices up to 3 and 4. The counters give how many labels found
// room. On a shared machine read the "min" rows.
#include "Sequence.h"
#include "figure/LabelPlacement.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <vector>

namespace
{

const Point2 Centre{400, 400};
constexpr double Radius = 370, Dot = 3.6, Ring = 7.2;

// The figure's area, its title block and the axes' letters; a gap of 3.
LabelSpace figureSpace()
{
    return {
        {0, 0, 800, 800}, Centre, 3, {{0, 0, 150, 36}, {775, 405, 787, 419}, {370, 14, 382, 28}}};
}

// One label for each mark, about 40 x 15.
std::vector<LabelBlock> oneLabelEach(std::size_t marks)
{
    constexpr double widths[] = {36, 40, 44};
    std::vector<LabelBlock> labels;
    for (std::size_t i = 0; i < marks; ++i)
        labels.push_back({i, widths[i % 3], 15});
    return labels;
}

std::vector<MarkDisc> spreadPoles(int count)
{
    std::vector<MarkDisc> marks;
    Sequence random(2024);
    for (int i = 0; i < count; ++i) {
        const double z = random.next(), azimuth = 2 * std::numbers::pi * random.next();
        const double r = Radius * std::sqrt(1 - z * z) / (1 + z);
        marks.push_back({{Centre.x + r * std::cos(azimuth), Centre.y + r * std::sin(azimuth)},
                         i % 5 == 0 ? Ring : Dot});
    }
    return marks;
}

// One mark for each direction (h k l) with indices up to `most`, upper hemisphere.
std::vector<MarkDisc> cubePoles(int most)
{
    std::vector<MarkDisc> marks;
    for (int h = -most; h <= most; ++h)
        for (int k = -most; k <= most; ++k)
            for (int l = 0; l <= most; ++l) {
                if (std::gcd(std::gcd(std::abs(h), std::abs(k)), l) != 1)
                    continue;
                const double n = std::sqrt(double(h * h + k * k + l * l)), z = l / n;
                marks.push_back(
                    {{Centre.x + Radius * h / n / (1 + z), Centre.y - Radius * k / n / (1 + z)},
                     Dot});
            }
    return marks;
}

void place(benchmark::State &state, const std::vector<MarkDisc> &marks)
{
    const std::vector<LabelBlock> labels = oneLabelEach(marks.size());
    const LabelSpace space = figureSpace();
    std::size_t placed = 0;
    for (auto _ : state) {
        const auto boxes = placeLabels(marks, labels, space);
        placed = std::size_t(std::count_if(boxes.begin(), boxes.end(),
                                           [](const auto &box) { return box.has_value(); }));
        benchmark::DoNotOptimize(boxes.data());
    }
    state.counters["labels"] = double(labels.size());
    state.counters["placed"] = double(placed);
}

double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

void BM_SpreadPoles(benchmark::State &state)
{
    place(state, spreadPoles(int(state.range(0))));
}
BENCHMARK(BM_SpreadPoles)
    ->Arg(100)
    ->Arg(300)
    ->Arg(600)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

void BM_CubePoles(benchmark::State &state)
{
    place(state, cubePoles(int(state.range(0))));
}
BENCHMARK(BM_CubePoles)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

} // namespace

BENCHMARK_MAIN();
