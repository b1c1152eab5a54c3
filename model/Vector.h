// SPDX-License-Identifier: MIT
// Points and vectors in double precision, and their arithmetic. Plain C++, no Qt.
#pragma once

#include <cmath>
#include <optional>

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

struct Point2 {
    double x = 0, y = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

inline Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline Vec3 operator-(Vec3 a)
{
    return {-a.x, -a.y, -a.z};
}

inline Vec3 operator*(double k, Vec3 a)
{
    return {k * a.x, k * a.y, k * a.z};
}

inline double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double norm(Vec3 a)
{
    return std::sqrt(dot(a, a));
}

// v of unit length; nothing for a zero or non-finite v.
inline std::optional<Vec3> normalized(Vec3 v)
{
    const double length = norm(v);
    if (!(length > 0.0) || !std::isfinite(length))
        return std::nullopt;
    return Vec3{v.x / length, v.y / length, v.z / length};
}
