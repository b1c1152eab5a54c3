// SPDX-License-Identifier: MIT
// The crystal model as program-wide variables, for callers that use that
// interface: the inputs the control panel writes, the values derived from
// them, and the routines that recompute them in place. The crystal's owner
// keeps them equal to the crystal it holds (publishCrystal); the geometry
// itself is the plain functions of Crystal.h.
#pragma once

#include "model/Crystal.h"

#include <cstdint>

// Inputs, written by the control panel (whole numbers within the controls' ranges).
extern float EdgeA, EdgeB, EdgeC;              // 20..60 world units
extern float AngleAlfa, AngleBeta, AngleGamma; // 20..160 degrees: (b,c), (a,c), (a,b)
extern float EulerFi1, EulerFI, EulerFi2;      // 0..359 degrees
extern bool ShowHkl;                           // draw the selected plane
extern std::int8_t HklFamily;                  // 1 = {111}, 2 = {110}, 3 = {100}
extern std::int8_t HklNumber111;               // 1..8
extern std::int8_t HklNumber110;               // 1..6
extern std::int8_t HklNumber100;               // 1..6

// Derived values.
// CellVertex[k] is the corner u*a + v*b + w*c with (u, v, w) =
// 0 (1,0,0), 1 (1,1,0), 2 (0,1,0), 3 (1,0,1), 4 (1,1,1), 5 (0,1,1), 6 (0,0,1), 7 (0,0,0).
extern TVertex CellVertex[8];
extern std::int8_t HklCorner[4];   // indices into CellVertex, in outline order; 3 used for {111}
extern TVertex PlaneCentre;        // centroid of the plane's corners
extern TVertex NormalTip;          // PlaneCentre + 20 * unit normal
extern TVertex Pole;               // 100 * unit normal
extern TPlanePoint PoleProjection; // Pole projected from (0, 0, ProjectionCentreZ) onto z = 0
extern float
    ProjectionCentreZ; // -100 for a pole that isUpper (z >= -1e-9 of its length), else +100

// The inputs the model's variables now hold.
CrystalInputs currentInputs();
// The model's variables as they now stand.
Crystal currentCrystal();
// Writes `crystal` into the model's variables, so that they hold what its owner
// holds: every input, the corners and the selected plane; HklCorner as
// SelectHklCorners writes it (entry 3 kept for a three-corner plane).
void publishCrystal(const Crystal &crystal);

// Rebuilds CellVertex from the edges and angles, turns it by the Euler angles
// (degrees, Bunge z-x-z) into the view's frame, then calls UpdateHklPlane.
void BuildCell(double phi1, double Phi, double phi2);

// Writes the corners of the selected plane of HklFamily into HklCorner.
void SelectHklCorners();

// Recomputes PlaneCentre, NormalTip, Pole, PoleProjection and ProjectionCentreZ
// from HklCorner and CellVertex. Collinear first corners give NaN (not a fault).
void UpdateHklPlane();
