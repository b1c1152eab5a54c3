// SPDX-License-Identifier: MIT
// The density of a family's poles over a set of orientations, in multiples of
// a random distribution (m.r.d.): every pole p = g^T h (h a member of the
// family under the Laue group, in the crystal's Cartesian frame) binned once
// on an equal-area HEALPix grid of the sphere, then smoothed with the
// spherical de la Vallee Poussin kernel
//     K(rho) = (kappa + 1) / (4 pi) ((1 + cos rho) / 2)^kappa,
// so that a redraw costs the same for any number of orientations. Plain C++, no Qt.
#pragma once

#include "model/Crystal.h"
#include "texture/OrientationSet.h"

#include <cstdint>
#include <vector>

// The unit normals of the planes of `family` under the Laue group of the
// crystal's point group (its members and their opposites), in the frame of
// the exact cell unturned (a along x, c* along z); nothing for directions.
std::vector<Vec3> laueFamilyNormals(const CrystalInputs &crystal, const FamilySpec &family);

class PoleDensity
{
public:
    // Bins the poles of `normals` (a Laue family: with each normal its
    // opposite) of every orientation of `set` with its weight, on both of the
    // available cores; `halfWidth` degrees of the kernel. The grid's pixels
    // are at most a quarter of the half-width across (nside a power of two).
    PoleDensity(const OrientationSet &set, const std::vector<Vec3> &normals, double halfWidth);

    // m.r.d. at the unit sample direction y:
    //     1 / (W |F|) sum over bins b of w_b (kappa + 1) ((1 + y . m_b) / 2)^kappa,
    // w_b the weight of the poles in bin b, m_b their mean direction, W the
    // weight of the set, |F| the number of normals. A uniform set gives 1.
    double mrd(Vec3 y) const;
    // The same at every direction of `ys`, on all cores: directions near one
    // another share the search for the bins near them.
    std::vector<double> mrd(const std::vector<Vec3> &ys) const;

    double halfWidth() const { return width; }
    int nside() const { return side; }

private:
    struct Bin {
        double weight = 0;
        Vec3 sum{};
    };
    static constexpr int CoarseSide = 8; // the pixels whose children are looked at together
    static constexpr std::size_t KernelEntries = 16384;
    double width, kappa, cutoff; // cutoff: the cosine beyond which the kernel is left out
    int side;
    double total = 0;              // W |F|
    std::vector<Vec3> mean;        // by nested pixel: the unit mean of the poles in it
    std::vector<double> binWeight; // and their weight; the poles of one end of each pair
    std::vector<Vec3> coarse;      // the centres of the pixels of side CoarseSide
    std::vector<double> kernel;    // ((1 + c) / 2)^kappa by steps of kernelStep in 1 - c
    double kernelStep = 0;
};
