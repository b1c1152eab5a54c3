// SPDX-License-Identifier: MIT
#include "texture/PoleDensity.h"

#include "model/Lattice.h"
#include "texture/Sampling.h"

#include <chealpix.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

namespace
{

constexpr double Pi = std::numbers::pi;

// The parts work is split into: the cores, at most 8.
unsigned cores()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

// Runs work(part, cores()) for each part, each on a thread of its own but the
// first, which runs here.
template <typename Work> void onAllCores(const Work &work)
{
    const unsigned parts = cores();
    std::vector<std::thread> running;
    for (unsigned part = 1; part < parts; ++part)
        running.emplace_back([&work, part, parts] { work(part, parts); });
    work(0u, parts);
    for (std::thread &t : running)
        t.join();
}

// The side of the grid whose pixels (58.63 / nside degrees across) are at
// most a quarter of the half-width, a power of two from 8 to 1024.
int sideFor(double halfWidth)
{
    int side = 8;
    while (side < 1024 && 58.63 / side > halfWidth / 4)
        side *= 2;
    return side;
}

// Whether `units` holds the unit vector n (to 1e-9).
bool holds(const std::vector<Vec3> &units, Vec3 n)
{
    return std::any_of(units.begin(), units.end(), [n](Vec3 k) {
        return std::abs(k.x - n.x) + std::abs(k.y - n.y) + std::abs(k.z - n.z) < 1e-9;
    });
}

} // namespace

std::vector<Vec3> laueFamilyNormals(const CrystalInputs &crystal, const FamilySpec &family)
{
    if (family.kind != PoleKind::Plane)
        return {};
    CrystalInputs unturned = crystal;
    unturned.euler = {};
    unturned.construction = Construction::Exact;
    applyMaterial(unturned);
    const CellCorners corners = constructExactCell(unturned.cell, 0, 0, 0);
    const Vec3 a = toVec3(corners[0]), b = toVec3(corners[2]), c = toVec3(corners[6]);
    std::vector<Vec3> normals;
    for (const FamilyMember &m : familyMembers(family, familyOperations(unturned), a, b, c))
        for (const Vec3 n : {m.unit, -1.0 * m.unit})
            if (!holds(normals, n))
                normals.push_back(n);
    return normals;
}

PoleDensity::PoleDensity(const OrientationSet &set, const std::vector<Vec3> &normals,
                         double halfWidth)
    : width(halfWidth), kappa(kernelKappa(halfWidth)),
      // The kernel is below 1e-3 of its peak beyond 3.14 half-widths.
      cutoff(std::cos(std::min(Pi, 3.2 * halfWidth * Pi / 180))), side(sideFor(halfWidth))
{
    // One of each pair n, -n: the density is even, and mrd() adds the other end.
    std::vector<Vec3> half;
    for (const Vec3 n : normals)
        if (!holds(half, -1.0 * n))
            half.push_back(n);
    const long pixels = nside2npix(side);
    const unsigned threads = cores();
    std::vector<std::vector<Bin>> parts(threads, std::vector<Bin>(std::size_t(pixels)));
    std::vector<double> weights(threads, 0.0);
    onAllCores([&](unsigned part, unsigned count) {
        std::vector<Bin> &own = parts[part];
        // Summed here and stored once: the parts' sums share a cache line.
        double weight = 0;
        const std::size_t from = set.size() * part / count, to = set.size() * (part + 1) / count;
        for (std::size_t k = from; k < to; ++k) {
            const Matrix3 g = matrixFromQuaternion(set.quaternion(k));
            const double w = set.weight(k);
            weight += w;
            for (const Vec3 &h : half) {
                // p = g^T h: the pole in sample coordinates.
                const double p[3] = {g.m[0][0] * h.x + g.m[1][0] * h.y + g.m[2][0] * h.z,
                                     g.m[0][1] * h.x + g.m[1][1] * h.y + g.m[2][1] * h.z,
                                     g.m[0][2] * h.x + g.m[1][2] * h.y + g.m[2][2] * h.z};
                long pixel = 0;
                vec2pix_nest(side, p, &pixel);
                Bin &bin = own[std::size_t(pixel)];
                bin.weight += w;
                bin.sum = bin.sum + w * Vec3{p[0], p[1], p[2]};
            }
        }
        weights[part] = weight;
    });
    std::vector<Bin> bins = std::move(parts[0]);
    double weight = weights[0];
    for (unsigned part = 1; part < threads; ++part) {
        weight += weights[part];
        for (std::size_t b = 0; b < bins.size(); ++b) {
            bins[b].weight += parts[part][b].weight;
            bins[b].sum = bins[b].sum + parts[part][b].sum;
        }
    }
    total = weight * double(2 * half.size());
    // Each bin as the unit mean of its poles and their weight.
    mean.resize(bins.size());
    binWeight.resize(bins.size());
    for (std::size_t b = 0; b < bins.size(); ++b) {
        binWeight[b] = bins[b].weight;
        const double length = std::sqrt(dot(bins[b].sum, bins[b].sum));
        mean[b] = length > 0 ? (1 / length) * bins[b].sum : Vec3{};
    }
    for (long c = 0; c < nside2npix(CoarseSide); ++c) {
        double v[3];
        pix2vec_nest(CoarseSide, c, v);
        coarse.push_back({v[0], v[1], v[2]});
    }
    // ((1 + c) / 2)^kappa at t = 1 - c from 0 to 1 - cutoff, linear between
    // entries: at most 1e-6 of the peak off at 5 degrees.
    kernel.resize(KernelEntries + 2);
    kernelStep = (1 - cutoff) / KernelEntries;
    for (std::size_t k = 0; k < kernel.size(); ++k)
        kernel[k] = std::pow(std::max(0.0, 1 - double(k) * kernelStep / 2), kappa);
}

namespace
{

// The side of the pixels the directions asked for are grouped by: a group's
// candidate bins are found once.
constexpr int GroupSide = 16;

// The angle (radians) across a pixel of side `side` at most from its centre to a corner.
double pixelReach(int side)
{
    return 1.5 * std::sqrt(4 * Pi / double(nside2npix(side)));
}

} // namespace

std::vector<double> PoleDensity::mrd(const std::vector<Vec3> &ys) const
{
    std::vector<double> values(ys.size(), 0.0);
    if (total <= 0 || ys.empty())
        return values;
    // Each direction asks for the sum at y and at -y (the other ends of the
    // pairs); the asks are grouped by the pixel of side GroupSide they lie in.
    std::vector<std::vector<std::pair<Vec3, std::size_t>>> groups(
        std::size_t(nside2npix(GroupSide)));
    for (std::size_t k = 0; k < ys.size(); ++k)
        for (const Vec3 y : {ys[k], -1.0 * ys[k]}) {
            const double v[3] = {y.x, y.y, y.z};
            long pixel = 0;
            vec2pix_nest(GroupSide, v, &pixel);
            groups[std::size_t(pixel)].push_back({y, k});
        }
    const double reach = std::acos(cutoff) + pixelReach(GroupSide);
    const double binReach = reach >= Pi ? -2.0 : std::cos(reach);
    const double coarseReach =
        reach + pixelReach(CoarseSide) >= Pi ? -2.0 : std::cos(reach + pixelReach(CoarseSide));
    const long children = long(side / CoarseSide) * long(side / CoarseSide);
    std::vector<std::vector<double>> sums(cores());
    onAllCores([&](unsigned part, unsigned count) {
        std::vector<double> &own = sums[part];
        own.assign(ys.size(), 0.0);
        std::vector<Vec3> near;
        std::vector<double> nearWeight;
        for (std::size_t g = part; g < groups.size(); g += count) {
            if (groups[g].empty())
                continue;
            double v[3];
            pix2vec_nest(GroupSide, long(g), v);
            const Vec3 centre{v[0], v[1], v[2]};
            near.clear();
            nearWeight.clear();
            for (std::size_t c = 0; c < coarse.size(); ++c) {
                if (dot(coarse[c], centre) < coarseReach)
                    continue;
                for (long b = long(c) * children; b < long(c + 1) * children; ++b)
                    if (binWeight[std::size_t(b)] > 0 &&
                        dot(mean[std::size_t(b)], centre) >= binReach) {
                        near.push_back(mean[std::size_t(b)]);
                        nearWeight.push_back(binWeight[std::size_t(b)]);
                    }
            }
            for (const auto &[y, k] : groups[g]) {
                double sum = 0;
                for (std::size_t b = 0; b < near.size(); ++b) {
                    const double t = (1 - dot(near[b], y)) / kernelStep;
                    if (t >= KernelEntries)
                        continue;
                    const double at = std::max(t, 0.0);
                    const std::size_t i = std::size_t(at);
                    const double f = at - double(i);
                    sum += nearWeight[b] * (kernel[i] + f * (kernel[i + 1] - kernel[i]));
                }
                own[k] += sum;
            }
        }
    });
    for (std::size_t k = 0; k < ys.size(); ++k) {
        double sum = 0;
        for (const std::vector<double> &part : sums)
            sum += part[k];
        values[k] = (kappa + 1) * sum / total;
    }
    return values;
}

double PoleDensity::mrd(Vec3 y) const
{
    return mrd(std::vector<Vec3>{y}).front();
}
