// SPDX-License-Identifier: MIT
// Speed of the pole figure: one repaint of an 800 x 800 figure into an image
// with its background cached and without the cache, the cubic standard
// projection with every family up to index 3 and its labels placed, and the
// whole cost of one model change (scene and repaint) while the pole's path grows, and
// one repaint of a texture figure with its density computed. On a shared
// machine read the "min" rows. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include "figure/FigurePainter.h"
#include "figure/PoleFigure.h"
#include "figure/TextureFigure.h"
#include "texture/Sampling.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

const QSize Size(800, 800);

// The model with {110}, plane 1, turned by the Euler angles of a drag's `step`:
// phi1 round and round, Phi a little further each turn.
Crystal dragged(int step)
{
    CrystalInputs in;
    in.family = 2;
    in.euler = {double(step % 360), double(step / 360 * 7 % 360), 20};
    return computeCrystal(in);
}

double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

// One repaint of the start cube's {111}, as the figure opens.
void BM_Repaint(benchmark::State &state, bool cached, qreal ratio)
{
    const FigureScene scene = buildScene(computeCrystal({}), {});
    QImage image(Size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    FigureCache cache;
    for (auto _ : state) {
        QPainter painter(&image);
        paintFigure(painter, QSizeF(Size), scene, false, cached ? &cache : nullptr);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Repaint, cached, true, 1.0)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_Repaint, uncached, false, 1.0)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_Repaint, cached_ratio_2, true, 2.0)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

// The cubic standard projection up to index 3: every family {h k l} with
// 3 >= h >= k >= l >= 0 (19 of them, some 380 poles with their opposite
// ends), under m-3m, the plane shown.
Crystal standardProjection()
{
    CrystalInputs in;
    in.showPlane = true;
    for (int h = 1; h <= 3; ++h)
        for (int k = 0; k <= h; ++k)
            for (int l = 0; l <= k; ++l)
                in.families.push_back({PoleKind::Plane, {h, k, l}, std::nullopt, true});
    return computeCrystal(in);
}

void BM_StandardProjection(benchmark::State &state)
{
    const FigureScene scene = buildScene(standardProjection(), {});
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    FigureCache cache;
    for (auto _ : state) {
        QPainter painter(&image);
        paintFigure(painter, QSizeF(Size), scene, false, &cache);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["poles"] = double(scene.poles.size());
}
BENCHMARK(BM_StandardProjection)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The same projection's scene alone: the families' members and their places.
void BM_StandardProjectionScene(benchmark::State &state)
{
    const Crystal crystal = standardProjection();
    for (auto _ : state) {
        FigureScene scene = buildScene(crystal, {});
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BM_StandardProjectionScene)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

// What one model change costs the window while a scroll bar is dragged: the
// path grows by a step, the scene is built ({110} with its 12 poles and a
// measurement) and the figure repainted from the cache. The path holds
// `points` steps when the drag begins.
void BM_Change(benchmark::State &state, int points)
{
    PoleTrail trail;
    int step = 0;
    for (; step < points; ++step)
        trail.add(dragged(step).plane.pole);
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    FigureCache cache;
    for (auto _ : state) {
        const Crystal crystal = dragged(step++);
        trail.add(crystal.plane.pole);
        const FigureScene scene = buildScene(crystal, {}, trail, PoleRef{3, true});
        QPainter painter(&image);
        paintFigure(painter, QSizeF(Size), scene, false, &cache);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Change, path_360, 360)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_Change, path_full, int(PoleTrail::MaxPoints))
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

// One repaint of the texture figure of 1,000,000 uniform orientations' {111}
// at a half-width of 5 degrees, the density computed once: with the cache
// (the figure kept as pixels, the crystal's poles drawn over it) and without.
void BM_TextureRepaint(benchmark::State &state, bool cached)
{
    std::string error;
    const OrientationSet set = generateTexture(*parseTexture("random", error), 1000000, 1);
    const PoleDensity density(
        set, laueFamilyNormals(CrystalInputs{}, {PoleKind::Plane, {1, 1, 1}, std::nullopt, true}),
        5);
    TextureScene scene;
    scene.grid = std::make_shared<const DensityGrid>(
        densityGrid(density, Net::EqualArea, false, PrimitiveRadius));
    scene.family = QStringLiteral("{1 1 1}");
    scene.count = set.size();
    scene.crystalPoles = {{0, 0}, {50, 50}, {-50, 50}, {50, -50}};
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    TextureCache cache;
    for (auto _ : state) {
        QPainter painter(&image);
        paintTextureFigure(painter, QSizeF(Size), scene, false, cached ? &cache : nullptr);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_TextureRepaint, cached, true)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_TextureRepaint, uncached, false)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
