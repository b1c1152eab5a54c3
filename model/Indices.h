// SPDX-License-Identifier: MIT
// Whole-number indices of lattice planes and directions. Plain C++, no Qt.
#pragma once

// Three indices: (h k l) of a plane or [u v w] of a direction.
struct Indices {
    int h = 0, k = 0, l = 0;
    bool operator==(const Indices &) const = default;
};

// Four indices in hexagonal axes a1, a2, a3 = -(a1 + a2), c: a plane (h k i l)
// with i = -(h + k), or a direction [U V T W] with T = -(U + V).
struct FourIndices {
    int h = 0, k = 0, i = 0, l = 0;
    bool operator==(const FourIndices &) const = default;
};
