#include "Crystal.h"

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
