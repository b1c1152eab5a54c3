#include "Camera.h"

#include <cmath>

namespace
{

void PointOnSphere(double elevation, double azimuth, double (&p)[3])
{
    p[0] = CameraRadius * std::cos(elevation) * std::cos(azimuth);
    p[1] = CameraRadius * std::cos(elevation) * std::sin(azimuth);
    p[2] = CameraRadius * std::sin(elevation);
}

} // namespace

TLookAt CameraLookAt(float elevation, float azimuth)
{
    TLookAt view{};
    PointOnSphere(elevation, azimuth, view.eye);
    PointOnSphere(double(elevation) + CameraUpLead, azimuth, view.up);
    return view;
}
