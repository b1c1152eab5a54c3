// SPDX-License-Identifier: MIT
// A set of orientations: the grains of an EBSD scan or a generated texture,
// each the orientation g (sample to crystal coordinates) as a unit quaternion
// in model/Rotation's convention, with an optional weight. Plain C++, no Qt.
#pragma once

#include "model/Rotation.h"

#include <cstddef>
#include <vector>

// A unit quaternion held in single precision: 16 bytes an orientation, so that
// ten million fit in 160 MB; its angles are good to about 1e-5 degrees.
struct StoredQuaternion {
    float q0 = 1, q1 = 0, q2 = 0, q3 = 0;
};

struct OrientationSet {
    std::vector<StoredQuaternion> orientations;
    std::vector<float> weights; // one per orientation, or none: every weight 1
    std::size_t notIndexed = 0; // points of a scan left out, not indexed

    std::size_t size() const { return orientations.size(); }
    double weight(std::size_t k) const { return weights.empty() ? 1.0 : weights[k]; }
    void add(const Quaternion &q, double weight = 1);
    Quaternion quaternion(std::size_t k) const;
};
