// SPDX-License-Identifier: MIT
// Where a world point appears in the 3-D view, from the look-at and the
// frustum alone: for the tests of the view on screen and of its pictures.
#pragma once

#include <QPointF>

#include <cmath>

// Where a world point appears in a 500 x 500 view, in image pixels (y down),
// from the look-at of a camera at radius `distance` (380 at the start) with the
// up point 0.1 radian further along the meridian, and the frustum -1..1, -1..1
// at near distance 3.
inline QPointF ProjectToView(double x, double y, double z, double elevation, double azimuth,
                             double distance = 380)
{
    const double eye[3] = {distance * std::cos(elevation) * std::cos(azimuth),
                           distance * std::cos(elevation) * std::sin(azimuth),
                           distance * std::sin(elevation)};
    const double upPoint[3] = {distance * std::cos(elevation + 0.1) * std::cos(azimuth),
                               distance * std::cos(elevation + 0.1) * std::sin(azimuth),
                               distance * std::sin(elevation + 0.1)};
    auto normalise = [](double v[3]) {
        const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        for (int i = 0; i < 3; ++i)
            v[i] /= n;
    };
    auto cross = [](const double a[3], const double b[3], double out[3]) {
        out[0] = a[1] * b[2] - a[2] * b[1];
        out[1] = a[2] * b[0] - a[0] * b[2];
        out[2] = a[0] * b[1] - a[1] * b[0];
    };
    double forward[3] = {-eye[0], -eye[1], -eye[2]};
    normalise(forward);
    double side[3], up[3];
    cross(forward, upPoint, side);
    normalise(side);
    cross(side, forward, up);
    const double d[3] = {x - eye[0], y - eye[1], z - eye[2]};
    const double xe = side[0] * d[0] + side[1] * d[1] + side[2] * d[2];
    const double ye = up[0] * d[0] + up[1] * d[1] + up[2] * d[2];
    const double depth = forward[0] * d[0] + forward[1] * d[1] + forward[2] * d[2]; // -z_eye
    const double xn = 3.0 * xe / depth, yn = 3.0 * ye / depth;
    return {(xn + 1.0) * 250.0, 500.0 - (yn + 1.0) * 250.0};
}

// Where a world point appears at the start camera: elevation and azimuth 0.6 radian
// (as 32-bit floats) at distance 380.
inline QPointF AtStartCamera(double x, double y, double z)
{
    return ProjectToView(x, y, z, 0.6f, 0.6f);
}
