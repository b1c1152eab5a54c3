// SPDX-License-Identifier: MIT
#include "model/ModelVariables.h"

#include <algorithm>

// Moves crystals between objects passed by value or reference and the program-wide variables, and
// recomputes the derived variables in place. publishCrystal copies corners and plane geometry that
// are already worked out, while BuildCell computes new corners and hands over to UpdateHklPlane.
// The plane routines share HklCorner: SelectHklCorners fills it from the family and plane number,
// UpdateHklPlane only reads it, so a changed selection needs SelectHklCorners first.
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
    CrystalInputs in;
    in.cell = {EdgeA, EdgeB, EdgeC, AngleAlfa, AngleBeta, AngleGamma};
    in.euler = {EulerFi1, EulerFI, EulerFi2};
    in.showPlane = ShowHkl;
    in.family = HklFamily;
    // The order 111, 110, 100 has to match the indices 0, 1, 2 that publishCrystal reads back.
    in.numbers = {HklNumber111, HklNumber110, HklNumber100};
    return in;
}

Crystal currentCrystal()
{
    Crystal crystal;
    crystal.inputs = currentInputs();
    std::copy(CellVertex, CellVertex + 8, crystal.corners.begin());
    crystal.plane = {PlaneCentre, NormalTip, Pole, PoleProjection, ProjectionCentreZ};
    return crystal;
}

void publishCrystal(const Crystal &crystal)
{
    const CrystalInputs &in = crystal.inputs;
    EdgeA = in.cell.edgeA;
    EdgeB = in.cell.edgeB;
    EdgeC = in.cell.edgeC;
    AngleAlfa = in.cell.alfa;
    AngleBeta = in.cell.beta;
    AngleGamma = in.cell.gamma;
    EulerFi1 = static_cast<float>(in.euler.phi1);
    EulerFI = static_cast<float>(in.euler.Phi);
    EulerFi2 = static_cast<float>(in.euler.phi2);
    ShowHkl = in.showPlane;
    HklFamily = static_cast<std::int8_t>(in.family);
    HklNumber111 = static_cast<std::int8_t>(in.numbers[0]);
    HklNumber110 = static_cast<std::int8_t>(in.numbers[1]);
    HklNumber100 = static_cast<std::int8_t>(in.numbers[2]);
    // Takes the family and plane numbers from the variables, so it has to follow their assignment
    // above.
    SelectHklCorners();
    std::copy(crystal.corners.begin(), crystal.corners.end(), CellVertex);
    PlaneCentre = crystal.plane.centre;
    NormalTip = crystal.plane.normalTip;
    Pole = crystal.plane.pole;
    PoleProjection = crystal.plane.projection;
    ProjectionCentreZ = crystal.plane.projectionCentreZ;
}

// Turns the cell by its arguments, not by EulerFi1, EulerFI and EulerFi2, which it neither reads
// nor updates.
void BuildCell(double phi1, double Phi, double phi2)
{
    const CellParameters cell{EdgeA, EdgeB, EdgeC, AngleAlfa, AngleBeta, AngleGamma};
    const CellCorners corners = constructCell(cell, phi1, Phi, phi2);
    std::copy(corners.begin(), corners.end(), CellVertex);
    UpdateHklPlane();
}

void SelectHklCorners()
{
    const std::int8_t *corners = planeCorners(HklFamily, currentInputs().plane());
    // With no corner list for the selection, HklCorner keeps its former entries.
    if (!corners)
        return;
    std::copy_n(corners, planeCornerCount(HklFamily), HklCorner);
}

void UpdateHklPlane()
{
    CellCorners cell;
    std::copy(CellVertex, CellVertex + 8, cell.begin());
    // HklFamily and HklCorner must describe the same selection here, since the corners are not
    // looked up again.
    const PlaneGeometry plane = computePlane(cell, HklFamily, HklCorner);
    PlaneCentre = plane.centre;
    NormalTip = plane.normalTip;
    Pole = plane.pole;
    PoleProjection = plane.projection;
    ProjectionCentreZ = plane.projectionCentreZ;
}
