// SPDX-License-Identifier: MIT
// The orbiting camera's geometry, free of OpenGL: the eye on a sphere about
// the origin (radius 380 at the start, changed by the mouse wheel), and an up
// point 0.1 radian further along the eye's meridian, so the view passes over
// the poles without a jump.
#pragma once

inline constexpr double CameraRadius = 380.0; // the start distance of the eye from the origin
inline constexpr double MinCameraDistance = CameraRadius / 2;
inline constexpr double MaxCameraDistance = CameraRadius * 2;
inline constexpr double CameraUpLead = 0.1;       // radians
inline constexpr float StartCameraAngle = 0.6f;   // radians, elevation and azimuth
inline constexpr double CameraStep = 0.034906585; // 2 degrees, per held key per frame
inline constexpr double DragStep = 0.0087266463;  // 0.5 degree per pixel dragged
inline constexpr double WheelZoom = 1.1;          // distance factor per wheel notch

// The perspective frustum's near distance, and its far distance at the start
// distance: far enough for everything within 120 units of the origin.
inline constexpr double NearPlane = 3.0;
inline constexpr double StartFarPlane = 500.0;

struct TLookAt {
    double eye[3]; // the centre looked at is the origin
    double up[3];
};

// eye = d (cos e cos a, cos e sin a, sin e); up = the same at elevation e + 0.1.
TLookAt CameraLookAt(float elevation, float azimuth, double distance = CameraRadius);

struct TOrbit {
    float elevation;
    float azimuth;
};

// The camera angles after a drag of (dx, dy) pixels (x right, y down), 0.5 degree per
// pixel: dragging right turns like the Right arrow key, dragging down like the Up key.
// The sums are stored back as 32-bit floats, unbounded, as the keys store theirs.
TOrbit DragOrbit(TOrbit from, double dx, double dy);

// The eye's distance after `notches` wheel notches (positive: away from the user,
// nearer): divided by 1.1 per notch, kept within MinCameraDistance..MaxCameraDistance.
double WheelDistance(double distance, double notches);

// The far plane the eye's distance needs: 500 at the start distance, and as much
// further as the eye is further out, so the scene is clipped as at the start.
double FarPlane(double distance);
