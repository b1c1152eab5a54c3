// SPDX-License-Identifier: MIT
#include "figure/ColourMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{

struct Lab {
    double l, a, b;
};

// The map's path in CIELAB, through these points; the map runs along it at
// an even pace in Delta E 1976.
constexpr std::array<Lab, 5> Path{
    {{97, -2, 12}, {82, 8, 58}, {62, 42, 56}, {42, 52, 8}, {22, 26, -30}}};

// sRGB (0..255, clamped) of a CIELAB colour under D65.
QColor toSrgb(Lab c)
{
    const auto finv = [](double t) {
        return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29);
    };
    const double fy = (c.l + 16) / 116, fx = fy + c.a / 500, fz = fy - c.b / 200;
    const double x = 0.95047 * finv(fx), y = finv(fy), z = 1.08883 * finv(fz);
    const double linear[3] = {3.2404542 * x - 1.5371385 * y - 0.4985314 * z,
                              -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
                              0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
        const double v = std::clamp(linear[k], 0.0, 1.0);
        const double s = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
        rgb[k] = int(std::lround(255 * s));
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

// The path with its corners cut (Chaikin's scheme, five times): a smooth
// curve from the first point to the last, on which even steps stay even.
std::vector<Lab> smoothPath()
{
    std::vector<Lab> points(Path.begin(), Path.end());
    for (int round = 0; round < 5; ++round) {
        std::vector<Lab> cut{points.front()};
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            const Lab &p = points[k], &q = points[k + 1];
            cut.push_back(
                {0.75 * p.l + 0.25 * q.l, 0.75 * p.a + 0.25 * q.a, 0.75 * p.b + 0.25 * q.b});
            cut.push_back(
                {0.25 * p.l + 0.75 * q.l, 0.25 * p.a + 0.75 * q.a, 0.25 * p.b + 0.75 * q.b});
        }
        cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

// The map's colours at 1024 even steps along the smoothed path.
std::vector<QColor> makeTable()
{
    constexpr int Entries = 1024;
    const std::vector<Lab> points = smoothPath();
    std::vector<double> along{0};
    for (std::size_t k = 1; k < points.size(); ++k)
        along.push_back(along.back() + std::hypot(points[k].l - points[k - 1].l,
                                                  points[k].a - points[k - 1].a,
                                                  points[k].b - points[k - 1].b));
    std::vector<QColor> table;
    std::size_t k = 0;
    for (int e = 0; e < Entries; ++e) {
        const double target = along.back() * e / (Entries - 1);
        while (k + 2 < along.size() && along[k + 1] < target)
            ++k;
        const double f = std::clamp((target - along[k]) / (along[k + 1] - along[k]), 0.0, 1.0);
        const Lab &p = points[k], &q = points[k + 1];
        table.push_back(
            toSrgb({p.l + f * (q.l - p.l), p.a + f * (q.a - p.a), p.b + f * (q.b - p.b)}));
    }
    return table;
}

} // namespace

QColor densityColour(double t)
{
    static const std::vector<QColor> table = makeTable();
    const double at = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0);
    return table[std::size_t(std::lround(at * double(table.size() - 1)))];
}
