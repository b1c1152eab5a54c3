// SPDX-License-Identifier: MIT
#include "render/Camera.h"

#include <algorithm>
#include <cmath>

namespace
{

void PointOnSphere(double radius, double elevation, double azimuth, double (&p)[3])
{
    p[0] = radius * std::cos(elevation) * std::cos(azimuth);
    p[1] = radius * std::cos(elevation) * std::sin(azimuth);
    p[2] = radius * std::sin(elevation);
}

} // namespace

TLookAt CameraLookAt(float elevation, float azimuth, double distance)
{
    TLookAt view{};
    PointOnSphere(distance, elevation, azimuth, view.eye);
    // The up point leads the eye along the same meridian, so the two never line up with the
    // origin, even with the eye at a pole.
    PointOnSphere(distance, double(elevation) + CameraUpLead, azimuth, view.up);
    return view;
}

TOrbit DragOrbit(TOrbit from, double dx, double dy)
{
    // Azimuth falls as dx grows: 10 pixels to the right take about 0.087 radian off it.
    return {static_cast<float>(double(from.elevation) + dy * DragStep),
            static_cast<float>(double(from.azimuth) - dx * DragStep)};
}

double WheelDistance(double distance, double notches)
{
    // Negative notches make the power less than 1 and so move the eye out. From 380, two notches
    // give 380 / 1.21, about 314.
    return std::clamp(distance / std::pow(WheelZoom, notches), MinCameraDistance,
                      MaxCameraDistance);
}

double FarPlane(double distance)
{
    // At distance 760 this gives 880; nearer than the start distance the sum drops below 500 and
    // the maximum holds it there.
    return std::max(StartFarPlane, StartFarPlane + distance - CameraRadius);
}
