// SPDX-License-Identifier: MIT
#include "Crystal.h"

#include <algorithm>

static_assert(sizeof(bool) == 1, "ShowHkl is a one-byte flag");

float EdgeA, EdgeB, EdgeC;
float AngleAlfa, AngleBeta, AngleGamma;
float EulerFi1, EulerFI, EulerFi2;
bool ShowHkl;
std::int8_t HklFamily;
std::int8_t HklNumber111, HklNumber110, HklNumber100;

TVertex CellVertex[8];
std::int8_t HklCorner[4];
TVertex PlaneCentre;
TVertex NormalTip;
TVertex Pole;
TPlanePoint PoleProjection;
float ProjectionCentreZ;

CrystalInputs currentInputs()
{
    return {{EdgeA, EdgeB, EdgeC, AngleAlfa, AngleBeta, AngleGamma},
            {EulerFi1, EulerFI, EulerFi2},
            ShowHkl,
            HklFamily,
            HklNumber111,
            HklNumber110,
            HklNumber100};
}

Crystal currentCrystal()
{
    Crystal crystal;
    crystal.inputs = currentInputs();
    std::copy(CellVertex, CellVertex + 8, crystal.corners.begin());
    crystal.plane = {PlaneCentre, NormalTip, Pole, PoleProjection, ProjectionCentreZ};
    return crystal;
}

Crystal computeCrystal(const CrystalInputs &inputs)
{
    Crystal crystal;
    crystal.inputs = inputs;
    const EulerAngles &e = inputs.euler;
    crystal.corners = constructCell(inputs.cell, e.phi1, e.Phi, e.phi2);
    if (const std::int8_t *corners = planeCorners(inputs.family, inputs.plane()))
        crystal.plane = computePlane(crystal.corners, inputs.family, corners);
    return crystal;
}

void setStartValues()
{
    HklFamily = StartFamily;
    HklNumber111 = HklNumber110 = HklNumber100 = StartPlane;
    SelectHklCorners();
    EulerFi1 = EulerFI = EulerFi2 = StartEuler;
    AngleAlfa = AngleBeta = AngleGamma = StartAngle;
    EdgeA = EdgeB = EdgeC = StartEdge;
    BuildCell(EulerFi1, EulerFI, EulerFi2);
    ShowHkl = false;
}
