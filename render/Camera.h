// The orbiting camera's geometry, free of OpenGL: the eye on a sphere of
// radius 380 about the origin, and an up point 0.1 radian further along the
// eye's meridian, so the view passes over the poles without a jump.
#pragma once

inline constexpr double CameraRadius = 380.0;
inline constexpr double CameraUpLead = 0.1;       // radians
inline constexpr float StartCameraAngle = 0.6f;    // radians, elevation and azimuth
inline constexpr double CameraStep = 0.034906585; // 2 degrees, per held key per frame

struct TLookAt {
    double eye[3]; // the centre looked at is the origin
    double up[3];
};

// eye = 380 (cos e cos a, cos e sin a, sin e); up = the same at elevation e + 0.1.
TLookAt CameraLookAt(float elevation, float azimuth);
