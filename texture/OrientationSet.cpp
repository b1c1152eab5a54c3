// SPDX-License-Identifier: MIT
#include "texture/OrientationSet.h"

// Keeps orientations in single precision with one sign per rotation. Weights stay unstored until
// one differs from 1; the earlier orientations then get 1.
void OrientationSet::add(const Quaternion &q, double weight)
{
    // The sign that model/Rotation gives out: q0 >= 0.
    const double s = q.q0 < 0 ? -1.0 : 1.0;
    orientations.push_back({float(s * q.q0), float(s * q.q1), float(s * q.q2), float(s * q.q3)});
    if (weight != 1 && weights.empty())
        weights.assign(orientations.size() - 1, 1.0f);
    // Tested after the fill above, so the new weight lands at its orientation's index.
    if (!weights.empty())
        weights.push_back(float(weight));
}

Quaternion OrientationSet::quaternion(std::size_t k) const
{
    const StoredQuaternion &s = orientations[k];
    // Rounding to float leaves the length slightly off 1.
    return *normalizedQuaternion({s.q0, s.q1, s.q2, s.q3});
}
