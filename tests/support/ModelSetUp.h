// SPDX-License-Identifier: MIT
// Setting the crystal model's inputs as the control handlers do. Plain C++ (no
// Qt), so that the benchmarks set the model up as the tests do.
#pragma once

#include "model/ModelVariables.h"

#include <cstdint>

namespace modeltest
{

// The model's inputs for one cell: edges and angles (b,c), (a,c), (a,b), and
// the Euler angles. Written flat, {a, b, c, alfa, beta, gamma, phi1, Phi, phi2};
// what is left out keeps the start values.
struct Cell {
    CellParameters parameters{};
    EulerAngles euler{};
};

// Writes the edges, the angles and the Euler angles into the model's variables.
inline void writeCell(const CellParameters &cell, const EulerAngles &euler)
{
    EdgeA = cell.edgeA;
    EdgeB = cell.edgeB;
    EdgeC = cell.edgeC;
    AngleAlfa = cell.alfa;
    AngleBeta = cell.beta;
    AngleGamma = cell.gamma;
    EulerFi1 = static_cast<float>(euler.phi1);
    EulerFI = static_cast<float>(euler.Phi);
    EulerFi2 = static_cast<float>(euler.phi2);
}

// Writes every input into the model's variables; nothing is selected or built.
inline void writeInputs(const CrystalInputs &in)
{
    writeCell(in.cell, in.euler);
    ShowHkl = in.showPlane;
    HklFamily = static_cast<std::int8_t>(in.family);
    HklNumber111 = static_cast<std::int8_t>(in.planeOf(1));
    HklNumber110 = static_cast<std::int8_t>(in.planeOf(2));
    HklNumber100 = static_cast<std::int8_t>(in.planeOf(3));
}

// What the handlers do after an edge, an angle or an Euler angle changes.
inline void buildCell(const Cell &c)
{
    writeCell(c.parameters, c.euler);
    BuildCell(double(EulerFi1), double(EulerFI), double(EulerFi2));
}

// The inputs of `cell` with plane `number` of `family` selected, plane 1 in the
// other families and the plane hidden.
inline CrystalInputs inputsOf(const Cell &cell, int family = 1, int number = 1)
{
    CrystalInputs in;
    in.cell = cell.parameters;
    in.euler = cell.euler;
    in.family = family;
    in.setPlaneOf(family, number);
    return in;
}

// What the handlers do after the family or the plane number changes: write the
// family and that family's number, then select and update.
inline void selectPlane(int family, int number)
{
    HklFamily = static_cast<std::int8_t>(family);
    switch (family) {
    case 1:
        HklNumber111 = static_cast<std::int8_t>(number);
        break;
    case 2:
        HklNumber110 = static_cast<std::int8_t>(number);
        break;
    case 3:
        HklNumber100 = static_cast<std::int8_t>(number);
        break;
    default:
        break;
    }
    SelectHklCorners();
    UpdateHklPlane();
}

// Switches the family only (the radio group): each family's number is kept.
inline void selectFamily(int family)
{
    HklFamily = static_cast<std::int8_t>(family);
    SelectHklCorners();
    UpdateHklPlane();
}

// Every model variable back to zero, as before the view's initialisation.
inline void zeroModel()
{
    EdgeA = EdgeB = EdgeC = 0;
    AngleAlfa = AngleBeta = AngleGamma = 0;
    EulerFi1 = EulerFI = EulerFi2 = 0;
    ShowHkl = false;
    HklFamily = HklNumber111 = HklNumber110 = HklNumber100 = 0;
    for (TVertex &v : CellVertex)
        v = {0, 0, 0};
    for (std::int8_t &k : HklCorner)
        k = 0;
    PlaneCentre = NormalTip = Pole = {0, 0, 0};
    PoleProjection = {0, 0};
    ProjectionCentreZ = 0;
}

// A fresh program's model once its owner exists: the start crystal published.
inline void startFresh()
{
    zeroModel();
    publishCrystal(computeCrystal({}));
}

} // namespace modeltest
